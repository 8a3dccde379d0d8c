#pragma once
// An enemy's feet: every physics step a ray under its box finds the ground and the walk is added to the
// body's position (a fixed displacement per step; falls and knock-backs stay with the body's velocity).
// Every move also turns the enemy and points its field of view the way it walks.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
} // namespace engine

namespace game {

class Enemy;

class EnemyMovement : public engine::Component {
  public:
    float groundCheckHeight = 0.1f;

    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    float moveSpeed = 0; // from the enemy's data
    engine::Vec2 intendedMovement{0, 0};
    engine::Vec2 previousVelocity{0, 0};
    bool isGrounded = false;
    engine::Vec2 lowerBound{0, 0};
    bool movementSave = false;
    bool isMoving = false;

    void onStart() override;
    void onPhysicsStep() override;

    void Move(bool _value, bool _rush);
    void StopMove(bool hurt);
    void KnockBackAndStun(float _damageKnockback, engine::Vec3 _attackerPosition);
    void ResetCollider();
    bool GetIsGrounded() const { return isGrounded; }
    bool GetIsMoving() const { return isMoving; }
    Enemy* GetEnemy() const { return enemy.get(); }
    void SetEnemy(Enemy* _enemy) { enemy = _enemy; }
};

} // namespace game
