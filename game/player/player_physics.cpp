/*
 * Moves the body in two parts per physics step, sideways and then vertical, with the respawn check
 * between them. onUpdate gathers the wanted speed each frame through ComputeVelocity, and
 * onPhysicsStep uses the latest value together with the gravity it accumulates in velocity.y. Both
 * parts go through Movement, which prefers the rigid body and falls back to the transform.
 */
#include "game/player/player_physics.h"

#include "engine/core/debug_draw.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "game/foundation/layers.h"

#include <cmath>
#include <vector>

namespace game {
namespace {
constexpr float respawnProbeLength = 6;
}

void PlayerPhysics::onEnable() {
    rb2d = gameObject().getComponent<engine::Rigidbody2D>();
}

void PlayerPhysics::onStart() {
    const engine::PhysicsSettings& settings = engine::PhysicsSystem::of(engine()).settings();
    player_collisionMask = settings.collisionMask(gameObject().layer());
    excludeJumpDown_layerMask = player_collisionMask;
    // A negative index means that the project has no such layer; there is then no bit to clear.
    if (const int jumpDown = settings.layerNamed("JumpDown"); jumpDown >= 0)
        excludeJumpDown_layerMask &= ~engine::layerBit(jumpDown);
    initialPos = transform().position();
}

void PlayerPhysics::onUpdate() {
    // Cleared first, so a controller that sets nothing this frame stops the sideways move.
    TargetVelocity = {0, 0};
    ComputeVelocity();
}

void PlayerPhysics::onPhysicsStep() {
    auto& physics = engine::PhysicsSystem::of(engine());
    const float dt = engine::gameTime().physicsDelta;
    velocity.y += gravityModifier * physics.settings().gravity.y * dt;
    velocity.x = TargetVelocity.x;
    grounded = false;

    const engine::Vec2 step = velocity * dt;
    // The normal turned a quarter clockwise: (0, 1) gives (1, 0), and a slope's (-0.6, 0.8) gives
    // (0.8, 0.6), uphill to the right. A zero normal gives no sideways move.
    const engine::Vec2 alongGround(groundNormal.y, -groundNormal.x);
    // Read before the respawn below can lift the body, so a step that began under the limit adds
    // no fall after putting it back.
    const bool belowLimit = transform().position().y < lowerLimit;
    Movement(alongGround * step.x);

    const engine::Vec2 here(transform().position());
    if (physics.raycast(here, {0, -1}, respawnProbeLength,
                        GameLayers::of(physics.settings()).walkableOrPushable()))
        respawnPos = transform().position();
    if (transform().position().y < lowerLimit) {
        if (rb2d)
            rb2d->setPosition(engine::Vec2(respawnPos));
        else
            transform().setPosition(respawnPos);
        if (!myAnim) myAnim = gameObject().getComponent<engine::Animator>();
    }
    Movement({0, belowLimit ? 0.f : step.y});
}

void PlayerPhysics::Movement(engine::Vec2 move) {
    if (diving) return;
    if (rb2d)
        rb2d->setPosition(rb2d->position() + move);
    else
        transform().translate(engine::Vec3(move, 0));
}

engine::BoxCollider2D* PlayerPhysics::GetCollider2D() {
    if (!myCollider) myCollider = gameObject().getComponent<engine::BoxCollider2D>();
    return myCollider.get();
}

void PlayerPhysics::onLateUpdate() {
    auto* draw = engine().system<engine::DebugDraw>();
    if (!draw || !draw->enabled) return;
    draw->line({-300, lowerLimit}, {3000, lowerLimit}, {1, 0, 0, 1});
    if (!drawSpawnPoint) return;
    std::vector<engine::Vec2> circle;
    // Points 15 degrees apart, 24 of them, close a circle of radius 1.
    for (int i = 0; i < 24; ++i) {
        const float a = glm::radians(15.f * float(i));
        circle.push_back(engine::Vec2(respawnPos) + engine::Vec2(std::cos(a), std::sin(a)));
    }
    draw->polygon(circle, {1, 1, 1, 1});
}

} // namespace game
