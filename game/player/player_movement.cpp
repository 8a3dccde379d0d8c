#include "game/player/player_movement.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/layers.h"
#include "game/persistence/assists.h"
#include "game/player/player.h"

namespace game {
namespace {
// The probes start this far above the soles and reach as far further down: a floor the feet have sunk
// into is still met from above, while a wall the box is pressed against holds the raised start inside
// it, which is no ground (else mashing jump against a wall climbs it).
constexpr float probeLift = 0.1f;
// Surfaces steeper than 60 degrees are walls.
constexpr float minGroundNormalY = 0.5f;
} // namespace

void PlayerMovement::onStart() {
    rb = gameObject().getComponent<engine::Rigidbody2D>();
    boxCollider = gameObject().getComponent<engine::BoxCollider2D>();
    if (rb) initialGravityScale = rb->gravityScale;
    initialJumpForce = jumpForce;
}

void PlayerMovement::SetPlayer(Player* _player) {
    player = _player;
}

bool PlayerMovement::probeGround() {
    const engine::Bounds2D box = boxCollider->bounds();
    const engine::Vec2 extents = box.extents();
    lowerBound = box.center() - engine::Vec2(0, extents.y);
    lowerLeftCorner = lowerBound - engine::Vec2(extents.x, 0);
    lowerRightCorner = lowerBound + engine::Vec2(extents.x, 0);
    auto& physics = engine::PhysicsSystem::of(engine());
    const std::uint32_t ground = GameLayers::of(physics.settings()).walkableOrPushable();
    for (engine::Vec2 origin : {lowerBound, lowerLeftCorner, lowerRightCorner}) {
        const auto hit = physics.raycast(origin + engine::Vec2(0, probeLift), {0, -1},
                                         groundCheckHeight + probeLift, ground);
        if (hit && hit->distance > 0 && hit->normal.y >= minGroundNormalY) return true;
    }
    return false;
}

void PlayerMovement::onPhysicsStep() {
    if (!player || !rb || !boxCollider) return;
    isGrounded = probeGround();
    if (!player->GetIsAlive()) {
        if (Landed()) {
            rb->sleep();
            engine::log::message("rigidbody snoozes");
            player->OnLand();
        }
    } else if (player->GetIsStunned()) {
        // A stunned body cannot walk; landing stops it dead and ends the stun before the landing is told.
        if (Landed()) {
            rb->sleep();
            engine::log::message("rigidbody sleeps");
            player->OnFinishStun();
            player->OnLand();
        }
    } else {
        rb->setPosition(rb->position() + intendedMovement);
        ForgiveJumps();
        const float vy = rb->velocity().y;
        if (Landed())
            player->OnLand();
        else if (vy > minJumpVelocity)
            player->OnJump();
        else if (vy < 0)
            player->OnFall();
    }
    previousVelocity = rb->velocity();
    wasGrounded = isGrounded;
}

void PlayerMovement::Move(bool _value) {
    if (!enabled() || !player) return;
    intendedMovement = engine::Vec2(_value ? 1.f : -1.f, 0.f) * moveSpeed * engine::gameTime().physicsDelta;
    player->SetFacingSide(_value);
    player->OnMove(isGrounded);
}

void PlayerMovement::StopMove() {
    intendedMovement.x = 0;
    if (isGrounded && player) player->OnStopMove();
}

void PlayerMovement::MoveVertical(bool _value) {
    if (!godModeEnabled || !enabled()) return;
    intendedMovement.y = (_value ? 1.f : -1.f) * moveSpeed * engine::gameTime().physicsDelta;
}

void PlayerMovement::Jump() {
    if (!player || player->GetIsStunned() || !rb) return;
    if (isGrounded) {
        JumpNow();
        return;
    }
    if (!Assists::Stored().forgivingJumps) return;
    if (!jumpedSinceGrounded_ && sinceGrounded_ <= Assists::forgivingJumpSeconds) {
        rb->setVelocity({rb->velocity().x, 0}); // the fall just begun does not eat the jump
        JumpNow();
    } else {
        jumpWaiting_ = Assists::forgivingJumpSeconds;
    }
}

void PlayerMovement::JumpNow() {
    setEnabled(true); // a jump ends a ground attack that had stopped the walk
    rb->addImpulse({0, jumpForce});
    jumpedSinceGrounded_ = true;
    jumpWaiting_ = 0;
    AudioManager::PlaySFX(Player::sex == Sex::Female ? ClipId::FemaleJump : ClipId::MaleJump);
}

void PlayerMovement::ForgiveJumps() {
    const float step = engine::gameTime().physicsDelta;
    const bool rising = rb->velocity().y > minJumpVelocity;
    if (isGrounded && !rising) jumpedSinceGrounded_ = false;
    sinceGrounded_ = isGrounded ? 0 : sinceGrounded_ + step;
    if (jumpWaiting_ <= 0) return;
    if (isGrounded && !rising) {
        rb->setVelocity({rb->velocity().x, 0}); // the landing's speed does not eat the jump
        JumpNow();
    } else {
        jumpWaiting_ -= step;
    }
}

void PlayerMovement::KnockBackAndStun(float _damageKnockback, engine::Vec3 _attackerPosition) {
    if (!rb) return;
    // Away from the attacker; from straight above or below, to the right.
    const float side = transform().position().x - _attackerPosition.x < 0 ? -1.f : 1.f;
    rb->addImpulse(engine::Vec2(side, 1) * _damageKnockback);
}

void PlayerMovement::ToggleAutoMove(bool _value) {
    if (_value) {
        setEnabled(false);
        engine::log::message("Movement disables itself");
        autoMove_cr = startRoutine(AutoMove());
    } else if (autoMove_cr) {
        autoMove_cr->stop();
        setEnabled(true);
    }
}

engine::Routine PlayerMovement::AutoMove() {
    while (true) {
        if (player) Move(player->GetFacingSide());
        co_await engine::endOfFrame();
    }
}

void PlayerMovement::ToggleGodMode() {
    godModeEnabled = !godModeEnabled;
    SetGravityScale(godModeEnabled ? 0 : initialGravityScale);
}

float PlayerMovement::GetVerticalVelocity() const {
    return rb ? rb->velocity().y : 0.f;
}

engine::Vec2 PlayerMovement::GetColliderSize() const {
    // A checkpoint earlier in the scene asks before this component's start has found the box.
    const auto* box = boxCollider ? boxCollider.get() : gameObject().getComponent<engine::BoxCollider2D>();
    return box ? box->size : engine::Vec2(0, 0);
}

void PlayerMovement::ResetCollider() {
    if (!boxCollider) return;
    // Off and on at once: every contact of the box is found and reported again.
    boxCollider->setEnabled(false);
    boxCollider->setEnabled(true);
}

void PlayerMovement::Displace(engine::Vec2 _displacement) {
    if (rb) rb->setPosition(rb->position() + _displacement);
}

float PlayerMovement::GetGravityScale() const {
    return rb ? rb->gravityScale : 0.f;
}

void PlayerMovement::SetGravityScale(float _gravityScale) {
    if (rb) rb->gravityScale = _gravityScale;
}

void PlayerMovement::SleepRigidbody() {
    if (rb) rb->sleep();
}

void PlayerMovement::ApplyForce(engine::Vec2 _force) {
    if (!rb) return;
    rb->sleep(); // drops the fall speed, so every bounce is the same
    rb->addImpulse(_force);
    engine::log::message("yahoo!");
}

} // namespace game
