/*
 * Keeps a list of riders that contacts add to and remove from and that the physics step prunes.
 * The carrying itself is done by parenting: an attached rider becomes a child of the platform.
 * Contact begin goes through AttachRider, contact stay refreshes the rider's last contact point,
 * and both contact end and the distance check finish in Detach. References to riders can go empty,
 * so each is tested before use.
 */
#include "game/objects/attach.h"

#include "engine/content/run_state.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/foundation/global_values.h"
#include "game/player/player_movement.h"

#include <algorithm>

namespace game {
namespace {
bool isRiderTag(const engine::GameObject& o) {
    return o.tag == GlobalValues::player_tag || o.tag == GlobalValues::enemy_tag;
}
} // namespace

void Attach::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            state["objects"]["attach"][gameObject().name] = {{"riders", GetRiderCount()}, {"rides", rides_}};
        },
        this);
}

void Attach::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

// Counts only riders whose object still exists. An empty entry stays in riders_ until the next
// physics step, so the result can be lower than riders_.size().
int Attach::GetRiderCount() const {
    return int(std::count_if(riders_.begin(), riders_.end(), [](const Rider& r) { return bool(r.object); }));
}

bool Attach::touchesEnabledSide(engine::Vec2 c) const {
    // Sides are judged against the platform's position, not its edges. With the platform at (0, 0)
    // and only attachFromAbove set, a contact at (0.4, 0.5) passes and one at (1, -0.2) does not.
    const engine::Vec3 p = transform().position();
    return (attachFromAbove && c.y > p.y) || (attachFromBelow && c.y < p.y) ||
           (attachFromLeft && c.x < p.x) || (attachFromRight && c.x > p.x);
}

Attach::Rider* Attach::find(const engine::GameObject* object) {
    for (Rider& r : riders_)
        if (r.object.get() == object) return &r;
    return nullptr;
}

void Attach::onContactBegin(const engine::Contact& contact) {
    engine::GameObject* other = contact.otherObject;
    if (!other || !isRiderTag(*other)) return;
    if (touchesEnabledSide(contact.point))
        AttachRider(*other, contact.point, true);
    else if (attachFromAbove && other->tag == GlobalValues::enemy_tag)
        AttachRider(*other, {0, 0}, false);
}

void Attach::AttachRider(engine::GameObject& rider, engine::Vec2 point, bool logged) {
    attachedTransform = &rider;
    rider.setParent(&gameObject(), true);
    // A rider already in the list keeps its record, so a repeated contact neither adds a duplicate
    // nor counts as another ride.
    if (Rider* known = find(&rider)) {
        if (logged) known->lastContactPoint = point;
    } else {
        riders_.push_back({&rider, point});
        ++rides_;
    }
    if (!logged) return;
    engine::log::message(rider.name + " attached to " + gameObject().name);
    if (turnOffPlayerGravity)
        if (auto* movement = rider.getComponent<PlayerMovement>()) movement->SetGravityScale(0);
}

void Attach::onContactStay(const engine::Contact& contact) {
    if (Rider* r = find(contact.otherObject)) r->lastContactPoint = contact.point;
}

void Attach::onContactEnd(const engine::Contact& contact) {
    for (std::size_t i = 0; i < riders_.size(); ++i)
        if (riders_[i].object.get() == contact.otherObject) return Detach(i);
}

void Attach::onPhysicsStep() {
    // Backwards, so that detaching one rider leaves the indices of the others as they were.
    for (std::size_t i = riders_.size(); i-- > 0;) {
        engine::GameObject* rider = riders_[i].object.get();
        if (!rider) {
            riders_.erase(riders_.begin() + std::ptrdiff_t(i));
            continue;
        }
        const engine::Vec2 c = riders_[i].lastContactPoint;
        // Without a recorded point the distance would be measured from the world origin.
        if (c == engine::Vec2(0, 0)) continue;
        // For a contact at (2, 1) and a rider at (2.6, 1.9) the distance is about 1.08, which is
        // over the limit of 1.
        const float distance = glm::length(engine::Vec3(c, 0) - rider->transform().position());
        if (distance > maxAttachDistance && rider->parent() == &gameObject()) Detach(i);
    }
}

void Attach::Detach(std::size_t index) {
    engine::GameObject* rider = riders_[index].object.get();
    // Erased before attachedTransform is reassigned, so the fallback below cannot pick the leaving
    // rider. With A, B and C attached in that order, detaching C hands attachedTransform to B.
    riders_.erase(riders_.begin() + std::ptrdiff_t(index));
    if (!rider) return;
    if (turnOffPlayerGravity)
        if (auto* movement = rider->getComponent<PlayerMovement>()) movement->ResetGravityScale();
    engine::log::message(rider->name + " detaches from " + gameObject().name);
    // A rider that has since been given another parent keeps it.
    if (rider->parent() == &gameObject()) rider->setParent(nullptr, true);
    if (attachedTransform.get() == rider)
        attachedTransform = riders_.empty() ? nullptr : riders_.back().object;
}

} // namespace game
