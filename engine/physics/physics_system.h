#pragma once
// The physics of the running scene: the 2D world on Box2D and, kept apart from it, the few 3D trigger
// boxes and the 3D ray cast that some level objects use.
//
//   engine.addSystem(std::make_unique<PhysicsSystem>(engine, settings));
//   if (auto hit = PhysicsSystem::of(engine).raycast(origin, {0, -1}, 0.1f, groundMask)) ...
//
// Each physics step, after every component's physics-step notification and the routines waiting
// for it: colliders and bodies are brought in line with their transforms, the world steps, body
// poses are written back to the transforms, and then the contact and trigger begin/stay/end
// notifications found in the step are delivered (see contact_events.h for who hears them).
// A stay is delivered every step while a pair touches, from the step after its begin.
// After the frame's steps, interpolating bodies are given the pose they are drawn at.
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/ray_hit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Space3D;
class World2D;

class PhysicsSystem : public EngineSystem {
  public:
    explicit PhysicsSystem(Engine& engine, PhysicsSettings settings = {});
    ~PhysicsSystem() override;

    // The physics system of an engine; throws std::logic_error when none was added.
    static PhysicsSystem& of(const Engine& engine = Engine::current());

    const PhysicsSettings& settings() const { return settings_; }
    // Gravity and layer collisions change at once.
    void setSettings(PhysicsSettings settings);

    // The closest collider along the ray on a layer in layerMask, triggers included. A ray that
    // starts inside a collider hits it at distance 0. A ray of no length or no direction hits nothing.
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float distance,
                                  std::uint32_t layerMask = allLayers);
    // Whether a collider on a layer in layerMask (triggers included) overlaps the box: ray casts inside
    // the box can only hit what this finds.
    bool anyColliderInBox(Vec2 min, Vec2 max, std::uint32_t layerMask = allLayers);
    // The same against the 3D boxes only; 2D colliders are not seen by it.
    std::optional<RayHit3D> raycast3D(Vec3 origin, Vec3 direction, float distance,
                                      std::uint32_t layerMask = allLayers);

    void physicsStep(float stepSeconds) override;
    void afterPhysicsSteps() override;
    // Pushes the outlines of colliders and triggers and the rays cast since the last frame to the
    // DebugDraw system, when there is one and it is on.
    void draw() override;

    // For the components.
    World2D& world2D() { return *world_; }
    Space3D& space3D() { return *space_; }

  private:
    void deliver(std::vector<ContactEvent>& events);

    Engine& engine_;
    PhysicsSettings settings_;
    std::unique_ptr<World2D> world_;
    std::unique_ptr<Space3D> space_;
    ListenerId layerListener_ = 0;
    std::vector<TouchingPair> touching_;
    std::vector<ContactEvent> events_;
};

} // namespace engine
