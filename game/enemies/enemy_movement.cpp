/*
 * Turns walking orders into a displacement that the physics step applies. Move sets
 * intendedMovement once and onPhysicsStep adds it again on every step, so one call keeps the enemy
 * walking until StopMove or KnockBackAndStun clears its x part. The ground check made in the step
 * decides whether the next Move is accepted.
 */
#include "game/enemies/enemy_movement.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_animations.h"
#include "game/enemies/field_of_view.h"
#include "game/foundation/global_values.h"
#include "game/foundation/layers.h"

namespace game {

void EnemyMovement::onStart() {
    rb = gameObject().getComponent<engine::Rigidbody2D>();
    boxCollider = gameObject().getComponent<engine::BoxCollider2D>();
    if (enemy && enemy->GetData()) moveSpeed = enemy->GetData()->GetSpeed();
}

void EnemyMovement::onPhysicsStep() {
    if (!rb || !boxCollider) return;
    const engine::Bounds2D box = boxCollider->bounds();
    // The ground ray starts at the middle of the box's bottom edge.
    lowerBound = box.center() - engine::Vec2(0, box.extents().y);
    auto& physics = engine::PhysicsSystem::of(engine());
    const std::uint32_t ground = GameLayers::of(physics.settings()).enemiesWalkable();
    isGrounded = physics.raycast(lowerBound, {0, -1}, groundCheckHeight, ground).has_value();
    rb->setPosition(rb->position() + intendedMovement);
    previousVelocity = rb->velocity();
}

void EnemyMovement::Move(bool _value, bool _rush) {
    // A stunned or airborne enemy ignores the order and keeps its previous displacement.
    if (!enemy || enemy->GetIsStunned() || !isGrounded) return;
    movementSave = _value;
    isMoving = true;
    // Units per physics step: speed 3 with a step of 0.02 seconds gives 0.06.
    intendedMovement = engine::Vec2(_value ? 1.f : -1.f, 0.f) * moveSpeed * engine::gameTime().physicsDelta;
    enemy->SetFacingSide(_value);
    if (FieldOfView* view = enemy->GetFieldOfView()) view->SetAngle(_value);
    if (_rush)
        enemy->OnRush();
    else
        enemy->OnMove();
}

void EnemyMovement::StopMove(bool hurt) {
    intendedMovement = engine::Vec2(0, intendedMovement.y);
    if (!hurt && enemy) enemy->OnIdle();
    isMoving = false;
}

void EnemyMovement::KnockBackAndStun(float _damageKnockback, engine::Vec3 _attackerPosition) {
    intendedMovement = engine::Vec2(0, intendedMovement.y);
    isMoving = false;
    // Pushes away from the attacker, and to the right when both share the same x. A knock-back of
    // 3.5 from the right gives the impulse (-3.5, 3.5).
    const float side = transform().position().x - _attackerPosition.x < 0 ? -1.f : 1.f;
    if (rb) rb->addImpulse(engine::Vec2(side, 1) * _damageKnockback);
}

void EnemyMovement::ResetCollider() {
    if (!boxCollider) return;
    // Off and on at once: overlaps that began during immunity are reported again.
    boxCollider->setEnabled(false);
    boxCollider->setEnabled(true);
}

} // namespace game
