/*
 * Supplies small scene behaviours: spinning, blinking, floating, counting taps and a walking,
 * jumping hero. Blinker and Floater run as endless routines started in onStart, while Spinner
 * turns on every update. ShowcaseWalker takes its orders from InputManager events between onEnable
 * and onDisable; the handlers record a direction or add an impulse, and the physics step turns the
 * direction into velocity. registerDemo makes the types and their fields known to the registry.
 */
#include "app/demo/demo_components.h"

#include "engine/anim/animator.h"
#include "engine/content/registry.h"
#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/name_id.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/input_manager.h"

#include <cmath>

namespace demo {

void Spinner::onUpdate() {
    transform().setLocalRotation(transform().localRotation() + degreesPerSecond * engine::gameTime().delta());
}

void Blinker::onStart() {
    blink_cr = startRoutine(blink());
}

engine::Routine Blinker::blink() {
    while (true) {
        co_await engine::waitSeconds(interval);
        // The target is looked up again after every wait, so a missing one skips this toggle and
        // its count without ending the routine.
        if (engine::GameObject* t = target.get()) {
            t->setActive(!t->activeSelf());
            ++blinks;
        }
    }
}

void Floater::onStart() {
    glide_cr = startRoutine(glide());
}

engine::Routine Floater::glide() {
    // Both ends are fixed once, before the first leg, so repeated legs cannot drift.
    const engine::Vec3 low = transform().position();
    const engine::Vec3 high = low + engine::Vec3(0, height, 0);
    while (true) {
        // Even legs rise and odd ones sink: leg 0 goes to high, leg 1 back to low. The count grows
        // only after the tween has been waited for.
        const engine::Vec3 to = legs % 2 == 0 ? high : low;
        co_await engine::waitFor(
            engine::tweens(engine()).move(transform(), to, secondsPerLeg).ease(engine::Ease::InOutSine));
        ++legs;
    }
}

void TapCounter::Count() {
    ++taps;
    if (engine::Text* t = label.get()) t->text = "Taps: " + std::to_string(taps);
}

void ShowcaseWalker::onEnable() {
    using game::InputManager;
    moveId_ = InputManager::Move.add([this](bool right) { walk(right); }, this);
    stopId_ = InputManager::StopMove.add([this] { stop(); }, this);
    jumpId_ = InputManager::Jump.add([this] { jump(); }, this);
    // Adds the hero's position, jump count and animation to the run's state summary; without an
    // animator the animation is an empty string.
    stateId_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            const engine::Vec3 p = transform().position();
            auto* a = gameObject().getComponentInChildren<engine::Animator>();
            state["hero"] = {
                {"x", p.x}, {"y", p.y}, {"jumps", jumps_}, {"animation", a ? a->stateName() : ""}};
        },
        this);
}

// Removes exactly what onEnable added, by the stored ids, so enabling again does not leave two
// sets of handlers.
void ShowcaseWalker::onDisable() {
    using game::InputManager;
    InputManager::Move.remove(moveId_);
    InputManager::StopMove.remove(stopId_);
    InputManager::Jump.remove(jumpId_);
    engine::runStateWriters().remove(stateId_);
}

void ShowcaseWalker::walk(bool right) {
    // The walk trigger fires only from standstill; a change of direction while walking just flips
    // the sprite.
    if (direction_ == 0)
        if (auto* a = gameObject().getComponentInChildren<engine::Animator>())
            a->SetTrigger(engine::nameId("walk"));
    direction_ = right ? 1.f : -1.f;
    if (auto* s = gameObject().getComponentInChildren<engine::SpriteRenderer>()) s->flipX = !right;
}

void ShowcaseWalker::stop() {
    direction_ = 0;
    if (auto* a = gameObject().getComponentInChildren<engine::Animator>())
        a->SetTrigger(engine::nameId("idle"));
}

void ShowcaseWalker::jump() {
    auto* body = gameObject().getComponent<engine::Rigidbody2D>();
    // A vertical speed above 0.01 either way counts as airborne, so a fall at -3 refuses the jump.
    if (!body || std::abs(body->velocity().y) > 0.01f) return;
    body->addImpulse({0, jumpImpulse});
    ++jumps_;
    if (auto* a = gameObject().getComponentInChildren<engine::Animator>())
        a->SetTrigger(engine::nameId("jump"));
    game::AudioManager::PlaySFX(game::ClipId::FemaleJump);
}

void ShowcaseWalker::onPhysicsStep() {
    auto* body = gameObject().getComponent<engine::Rigidbody2D>();
    if (!body) return;
    // Only the horizontal part is replaced; keeping the vertical part lets jumps and falls carry
    // on.
    body->setVelocity({direction_ * speed, body->velocity().y});
    auto* a = gameObject().getComponentInChildren<engine::Animator>();
    // Leaves the Jump state once vertical motion has died down, for idle or walk depending on
    // whether a direction is still held.
    if (a && a->stateName() == "Jump" && std::abs(body->velocity().y) < 0.01f)
        a->SetTrigger(engine::nameId(direction_ == 0 ? "idle" : "walk"));
}

void registerDemo(engine::TypeRegistry& registry) {
    registry.component<ShowcaseWalker>("ShowcaseWalker")
        .field("speed", &ShowcaseWalker::speed)
        .field("jumpImpulse", &ShowcaseWalker::jumpImpulse);
    registry.component<TapCounter>("TapCounter")
        .field("label", &TapCounter::label)
        .method("Count", &TapCounter::Count);
    registry.component<Spinner>("Spinner").field("degreesPerSecond", &Spinner::degreesPerSecond);
    registry.component<Floater>("Floater")
        .field("height", &Floater::height)
        .field("secondsPerLeg", &Floater::secondsPerLeg);
    registry.component<Blinker>("Blinker")
        .field("target", &Blinker::target)
        .field("interval", &Blinker::interval);
}

} // namespace demo
