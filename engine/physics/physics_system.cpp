/*
 * Runs the order of a physics step: the 2D world is brought in line with the components, stepped
 * and written back, its touching pairs become events, and those are delivered before the 3D boxes
 * go through the same pair tracking. Both halves share touching_ and events_, so neither can be
 * interleaved with the other. Queries are passed straight to the world they concern.
 */
#include "engine/physics/physics_system.h"

#include "engine/core/debug_draw.h"
#include "engine/physics/space3d.h"
#include "engine/physics/world2d.h"

#include <stdexcept>

namespace engine {

PhysicsSystem::PhysicsSystem(Engine& engine, PhysicsSettings settings)
    : engine_(engine), settings_(std::move(settings)), world_(std::make_unique<World2D>(settings_)),
      space_(std::make_unique<Space3D>(settings_)) {
    // Hiding moves the player between layers at run time; its pairs are filtered again at once.
    layerListener_ = engine_.layerChanged.add([this](GameObject& o) { world_->refilter(o); });
}

PhysicsSystem::~PhysicsSystem() {
    engine_.layerChanged.remove(layerListener_);
}

PhysicsSystem& PhysicsSystem::of(const Engine& engine) {
    if (auto* physics = engine.system<PhysicsSystem>()) return *physics;
    throw std::logic_error("No PhysicsSystem was added to the engine");
}

void PhysicsSystem::setSettings(PhysicsSettings settings) {
    // Assigned in place, because Space3D holds a reference to this member and reads the new matrix
    // from it at its next overlap test.
    settings_ = std::move(settings);
    world_->setGravity(settings_.gravity);
    // Box2D does not ask the filter again about a contact it already has, so touching pairs would
    // keep following the old matrix without this.
    world_->refilterAll();
}

std::optional<RayHit> PhysicsSystem::raycast(Vec2 origin, Vec2 direction, float distance,
                                             std::uint32_t layerMask) {
    return world_->raycast(origin, direction, distance, layerMask);
}

bool PhysicsSystem::anyColliderInBox(Vec2 min, Vec2 max, std::uint32_t layerMask) {
    return world_->anyColliderInBox(min, max, layerMask);
}

std::optional<RayHit3D> PhysicsSystem::raycast3D(Vec3 origin, Vec3 direction, float distance,
                                                 std::uint32_t layerMask) {
    return space_->raycast(origin, direction, distance, layerMask);
}

void PhysicsSystem::physicsStep(float stepSeconds) {
    world_->prepareStep();
    world_->step(stepSeconds);
    world_->finishStep(touching_);
    world_->pairs().update(touching_, events_);
    deliver(events_);

    space_->collectTouching(touching_);
    space_->pairs().update(touching_, events_);
    deliver(events_);
}

void PhysicsSystem::afterPhysicsSteps() {
    world_->placeDrawnPoses(engine_.time().physicsRemainder);
}

void PhysicsSystem::deliver(std::vector<ContactEvent>& events) {
    // Handlers may cast rays but never step; the list is set aside so its memory is reused.
    std::vector<ContactEvent> due;
    due.swap(events);
    deliverContacts(due);
    due.clear();
    events.swap(due);
}

void PhysicsSystem::draw() {
    DebugDraw* overlay = engine_.system<DebugDraw>();
    const bool on = overlay && overlay->enabled;
    // Called when the overlay is off too, so that switching it off also tells the world to stop
    // recording.
    world_->recordRays(on);
    if (!on) return;
    world_->drawDebug(*overlay);
    space_->drawDebug(*overlay);
}

} // namespace engine
