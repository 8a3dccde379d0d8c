#pragma once
// Drives the player's animation state machine and sprite: the controller for the chosen protagonist
// (and the sword), triggers guarded by the state that plays so repeated reports do not restart an
// animation, the facing flip, the accelerating blink of immunity, the stealth tint and the water
// splashes. The animation events of the attack clips call FinishAttackAnimation, so it sits on the
// same object as the Animator.
#include "engine/anim/animator.h"
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/foundation/sides.h"

namespace game {

class Player;

class PlayerAnimations : public engine::Component {
  public:
    engine::Ref<Player> player;
    engine::Ref<engine::Animator> animator; // this object's when not set
    engine::RecordRef<engine::AnimatorController> femaleRuntimeAnimatorController;
    engine::RecordRef<engine::AnimatorOverride> maleAnimatorOverrideController;
    engine::RecordRef<engine::AnimatorOverride> maleSwordAOC;
    engine::RecordRef<engine::AnimatorOverride> femaleSwordAOC;
    engine::Ref<engine::SpriteRenderer> spriteRenderer; // this object's when not set
    int framesBetweenImmunityBlinks = 3; // frames before the second toggle; below 1 counts as 1
    engine::TweenHandle colorTween;
    engine::Ref<engine::ParticleSystem> diveSplashParticle;
    engine::Ref<engine::GameObject> continuousSplash;
    static constexpr float diveSplashOffset = 2.15f;
    static constexpr float continuousSplashOffset = 0.24f;
    engine::Vec3 upperWaterBound{0, 0, 0};

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void SetPlayer(Player* _player);
    void SetSwordAnimator(bool _hasSword);

    void AnimIdle();
    void AnimAttack();
    void AnimAirAttack();
    void AnimWalk();
    void AnimJump();
    void AnimFall();
    void AnimLand();
    void AnimHurt();
    void AnimDie();
    void FinishAttackAnimation();
    void WaitToFinishAttackAnimation();

    void SetFacingSide(bool _facingSide);
    void StartImmunityBlink();
    void StopImmunityBlink();
    void StealthTint(bool _canBeSeen);
    void Call_OnStep() {} // footstep hook for animation events; nothing listens yet

  private:
    void SetAnimatorControllerBySex(Sex _sex);
    void ToggleContinuousSplash(bool _value, engine::Vec3 _upperWaterBound);
    void findOwnComponents();
    bool playing(const char* state) const;
    void setTrigger(int id);
    void resetTrigger(int id);
    engine::Routine ImmunityBlink();
    engine::Routine FinishAttackAfterState();

    engine::RoutineHandle immunityBlink_cr;
    engine::ListenerId sexListener_ = 0, beltListener_ = 0;
};

} // namespace game
