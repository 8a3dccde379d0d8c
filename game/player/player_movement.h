#pragma once
// The player's body on the move. Every physics step it probes for ground under its box with up to
// three short rays (a floor, a ledge's corner or a slope under the box is ground; the side of a wall
// beside it is not), adds the walk to the body's position and reports landing, rising and falling to
// the hub; a stunned player cannot walk and stops dead when it lands. The walk is a displacement per
// physics step (speed times the step length), not a velocity; jumps and knock-backs are impulses.
//
// It also offers the body operations that platforms, springs, quicksand, belts and the flow
// controller use on the player.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <optional>

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
} // namespace engine

namespace game {

class Player;

class PlayerMovement : public engine::Component {
  public:
    engine::Ref<Player> player;
    engine::Ref<engine::Rigidbody2D> rb;            // the object's own, taken before the first frame
    engine::Ref<engine::BoxCollider2D> boxCollider; // likewise
    float moveSpeed = 10;                           // units per second
    float jumpForce = 8;                            // upward impulse
    engine::Vec2 intendedMovement{0, 0};            // added to the body's position every physics step
    engine::Vec2 previousVelocity{0, 0};
    bool isGrounded = false;
    bool wasGrounded = false;
    float groundCheckHeight = 0.1f;
    engine::Vec2 lowerBound{0, 0}; // middle of the box's bottom edge
    engine::Vec2 lowerLeftCorner{0, 0};
    engine::Vec2 lowerRightCorner{0, 0};
    static constexpr float minJumpVelocity = 0.05f; // rising faster than this counts as a jump
    float initialGravityScale = 1;
    float initialJumpForce = 8;
    bool godModeEnabled = false; // free flight, for testing levels

    void onStart() override;
    void onPhysicsStep() override;

    // Commands.
    void SetPlayer(Player* _player);
    void Move(bool _value); // true = right
    void StopMove();
    void MoveVertical(bool _value); // true = up; free flight only
    void Jump();
    void StopJump() {} // releasing the jump button does not cut a jump short
    void KnockBackAndStun(float _damageKnockback, engine::Vec3 _attackerPosition);
    void ToggleAutoMove(bool _value);
    void ToggleGodMode();
    void MultiplyJumpForce(float _quotient) { jumpForce *= _quotient; }
    void ResetJumpForce() { jumpForce = initialJumpForce; }

    // Body operations.
    bool GetIsGrounded() const { return isGrounded; }
    float GetVerticalVelocity() const;
    engine::Vec2 GetColliderSize() const;
    void ResetCollider();
    void Displace(engine::Vec2 _displacement);
    float GetGravityScale() const;
    void SetGravityScale(float _gravityScale);
    void ResetGravityScale() { SetGravityScale(initialGravityScale); }
    void SleepRigidbody();
    void ApplyForce(engine::Vec2 _force);

  private:
    bool Landed() const { return isGrounded && !wasGrounded; }
    void JumpNow();
    // The forgiving-jumps assist: a jump pressed just before landing waits for the ground, and one
    // pressed just after walking off an edge still goes.
    void ForgiveJumps();
    bool probeGround();
    engine::Routine AutoMove();

    std::optional<engine::RoutineHandle> autoMove_cr; // empty until an automatic walk was started
    float sinceGrounded_ = 0; // seconds of physics steps since the ground was last under the box
    bool jumpedSinceGrounded_ = false;
    float jumpWaiting_ = 0; // seconds a jump pressed in the air still waits for the ground
};

} // namespace game
