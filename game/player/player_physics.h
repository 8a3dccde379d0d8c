#pragma once
// A stand-alone body for a kinematic controller: it integrates its own gravity, moves the body by its
// velocity along the ground and keeps a respawn point above ground, putting the body back there when
// it falls below a limit. No part of the game relies on it; the player's movement is PlayerMovement.
// A controller derives from it and fills TargetVelocity in ComputeVelocity.
//
// Moves are not shortened by what they run into: the body moves the whole step and the physics
// engine's solver pushes it out of what it overlaps.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <cstdint>

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
} // namespace engine

namespace game {

class PlayerPhysics : public engine::Component {
  public:
    engine::Vec2 velocity{0, 0};
    float gravityModifier = 3; // multiple of the project's gravity
    engine::Ref<engine::Rigidbody2D> rb2d;
    bool grounded = false;           // cleared at the start of every step
    engine::Vec2 groundNormal{0, 0}; // sets the direction of sideways moves
    engine::Vec2 TargetVelocity{0, 0};
    engine::Vec3 respawnPos{0, 0, 0}; // last position found above ground
    float lowerLimit = -430;
    bool drawSpawnPoint = false;
    // The layers the object's layer collides with, with and without the layer named "JumpDown".
    inline static std::uint32_t player_collisionMask = 0;
    inline static std::uint32_t excludeJumpDown_layerMask = 0;
    engine::Vec3 initialPos{0, 0, 0};
    bool diving = false; // while true, moves are not applied
    engine::Ref<engine::Animator> myAnim;

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onPhysicsStep() override;

    engine::BoxCollider2D* GetCollider2D();
    void StopYVelocity() { velocity.y = 0; }

  protected:
    virtual void ComputeVelocity() {}
    void Movement(engine::Vec2 move);

  private:
    engine::Ref<engine::BoxCollider2D> myCollider;
};

} // namespace game
