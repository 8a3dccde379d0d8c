#pragma once
// Drives an enemy's animation state machine and sprite: triggers for every action (idle, walk and rush
// only when that state is not already playing), the facing flip (the art faces right) and the red
// blink of immunity and death.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/enemy_kinds.h"

namespace game {

class Enemy;

class EnemyAnimations : public engine::Component {
  public:
    using type = EnemyKind;
    using skin = EnemySkin;

    static constexpr int framesBetweenDamageBlinks = 2;
    engine::Ref<engine::Animator> animator;             // this object's when not set
    engine::Ref<engine::SpriteRenderer> spriteRenderer; // this object's when not set

    engine::Ref<Enemy> enemy;

    void onCreate() override;

    void SetEnemy(Enemy* _enemy);
    engine::Animator* GetAnimator() const { return animator.get(); }

    void AnimIdle();
    void AnimWalk();
    void AnimRush();
    void AnimAttack();
    void AnimShoot();
    void AnimShootUp();
    void AnimShootDown();
    void AnimThrow();
    void AnimHurt();
    void AnimDie();
    void FinishAttackAnimation() {}

    void SetFacingSide(bool _facingSide);
    void StartDamageBlink();
    void StopDamageBlink();

  private:
    void findOwnComponents();
    void triggerUnlessPlaying(const char* state, int trigger);
    void trigger(int id);
    engine::Routine DamageBlink();

    engine::RoutineHandle damageBlink_cr;
    bool reportedMissingAnimator_ = false;
};

} // namespace game
