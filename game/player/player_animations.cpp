/*
 * Turns the hub's requests into animator triggers and draws the player's effects: facing, immunity
 * blink, stealth tint and water splashes. Some requests first look at the state being played and
 * are dropped when they would restart or interrupt it; others clear waiting triggers that would
 * fight the new one. The end of an attack travels the other way, from here to the hub. The
 * animator and the sprite renderer are tested before use, so without them the requests do nothing.
 */
#include "game/player/player_animations.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/foundation/global_values.h"
#include "game/foundation/shared_events.h"
#include "game/player/player.h"

#include <algorithm>

namespace game {

using GV = GlobalValues;

// May run twice, from onCreate and from SetPlayer in either order; references already set are
// kept.
void PlayerAnimations::findOwnComponents() {
    if (!animator) animator = gameObject().getComponent<engine::Animator>();
    if (!spriteRenderer) spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

void PlayerAnimations::onCreate() {
    findOwnComponents();
}

void PlayerAnimations::onEnable() {
    sexListener_ = Player::OnSetSex.add([this](Sex s) { SetAnimatorControllerBySex(s); }, this);
    beltListener_ = BeltEvents::OnInstanceContact.add(
        [this](bool inWater, engine::Vec3 bound) { ToggleContinuousSplash(inWater, bound); }, this);
}

void PlayerAnimations::onDisable() {
    Player::OnSetSex.remove(sexListener_);
    BeltEvents::OnInstanceContact.remove(beltListener_);
}

void PlayerAnimations::SetPlayer(Player* _player) {
    player = _player;
    findOwnComponents(); // the hub may come before this object's own creation
    SetAnimatorControllerBySex(Player::sex);
}

// The female art is a controller of its own, the male art an override. When the chosen asset is
// missing, the animator keeps what it has.
void PlayerAnimations::SetAnimatorControllerBySex(Sex _sex) {
    if (!animator) return;
    if (_sex == Sex::Female && femaleRuntimeAnimatorController)
        animator->setController(femaleRuntimeAnimatorController.value);
    else if (_sex == Sex::Male && maleAnimatorOverrideController)
        animator->setOverride(*maleAnimatorOverrideController);
}

void PlayerAnimations::SetSwordAnimator(bool _hasSword) {
    if (!animator) return;
    if (Player::sex == Sex::Female) {
        // Without the sword she returns to her base controller, whereas both male looks are
        // overrides.
        if (_hasSword && femaleSwordAOC)
            animator->setOverride(*femaleSwordAOC);
        else if (!_hasSword && femaleRuntimeAnimatorController)
            animator->setController(femaleRuntimeAnimatorController.value);
    } else {
        const auto& chosen = _hasSword ? maleSwordAOC : maleAnimatorOverrideController;
        if (chosen) animator->setOverride(*chosen);
    }
}

bool PlayerAnimations::playing(const char* state) const {
    return animator && animator->stateName() == state;
}

void PlayerAnimations::setTrigger(int id) {
    if (animator) animator->SetTrigger(id);
}

void PlayerAnimations::resetTrigger(int id) {
    if (animator) animator->ResetTrigger(id);
}

void PlayerAnimations::AnimIdle() {
    // A player who stops walking in mid-attack would otherwise cut the attack off.
    if (!playing(GV::attack_animState)) setTrigger(GV::idle_trigger);
}

void PlayerAnimations::AnimAttack() {
    setTrigger(GV::attack_trigger);
}

void PlayerAnimations::AnimAirAttack() {
    setTrigger(GV::airAttack_trigger);
}

void PlayerAnimations::AnimWalk() {
    if (!playing(GV::walk_animState)) setTrigger(GV::walk_trigger);
}

// Waiting land and fall requests belong to the time before this jump; they are cleared so that
// they cannot end it early.
void PlayerAnimations::AnimJump() {
    if (playing(GV::jump_animState) || playing(GV::airAttack_animState)) return;
    resetTrigger(GV::land_trigger);
    resetTrigger(GV::fall_trigger);
    setTrigger(GV::jump_trigger);
}

// Attacks are left to play out, in the air as on the ground, before a fall may show.
void PlayerAnimations::AnimFall() {
    if (playing(GV::fall_animState) || playing(GV::attack_animState) || playing(GV::airAttack_animState))
        return;
    // A body sliding down a slope moves downwards on the ground: that is no fall.
    if (player && player->GetIsGrounded()) return;
    setTrigger(GV::fall_trigger);
}

void PlayerAnimations::AnimLand() {
    setTrigger(GV::land_trigger);
    // A fall still waiting is out of date once the feet are down.
    resetTrigger(GV::fall_trigger);
}

// No state is checked here: being hurt interrupts whatever is playing.
void PlayerAnimations::AnimHurt() {
    setTrigger(GV::hurt_trigger);
    resetTrigger(GV::fall_trigger);
    resetTrigger(GV::land_trigger);
}

void PlayerAnimations::AnimDie() {
    // Earlier requests are withdrawn so that none of these can pull the animator out of the death
    // animation.
    for (int id : {GV::idle_trigger, GV::walk_trigger, GV::jump_trigger, GV::attack_trigger,
                   GV::airAttack_trigger, GV::land_trigger, GV::fall_trigger})
        resetTrigger(id);
    setTrigger(GV::die_trigger);
}

void PlayerAnimations::FinishAttackAnimation() {
    if (player) player->OnFinishAttack();
}

void PlayerAnimations::WaitToFinishAttackAnimation() {
    startRoutine(FinishAttackAfterState());
}

engine::Routine PlayerAnimations::FinishAttackAfterState() {
    // Waits the full length of the state, not what is left of it: asked halfway through a 0.4 s
    // state, it still waits 0.4 s. Without an animator the wait is 0.
    co_await engine::waitSeconds(animator ? animator->stateLength() : 0.f);
    if (player) player->OnFinishAttack();
}

void PlayerAnimations::SetFacingSide(bool _facingSide) {
    // The art faces left, so facing right is the flipped picture.
    if (spriteRenderer) spriteRenderer->flipX = _facingSide;
}

void PlayerAnimations::StartImmunityBlink() {
    // The handle is kept because the blink has no end of its own; StopImmunityBlink has to stop
    // it.
    immunityBlink_cr = startRoutine(ImmunityBlink());
}

engine::Routine PlayerAnimations::ImmunityBlink() {
    // Without the clamp a value below 1 would toggle forever inside one frame.
    int frames = std::max(1, framesBetweenImmunityBlinks);
    while (true) {
        if (spriteRenderer) spriteRenderer->visible = !spriteRenderer->visible;
        // Frames, not seconds: the blink goes on through the pause.
        for (int i = 0; i < frames; ++i)
            co_await engine::endOfFrame();
        // Each round is a frame shorter, so the blink speeds up: starting from 4, the waits are 4,
        // 3, 2 and then 1 from there on.
        if (frames >= 2) --frames;
    }
}

void PlayerAnimations::StopImmunityBlink() {
    immunityBlink_cr.stop();
    // The blink may be stopped while the sprite is hidden, so it is shown again here.
    if (spriteRenderer) spriteRenderer->visible = true;
}

void PlayerAnimations::StealthTint(bool _canBeSeen) {
    if (!spriteRenderer) return;
    colorTween.kill(); // from wherever the last tint stands
    // Both lambdas below hold this bare pointer, which is why the tween names the sprite as its
    // owner.
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    const engine::Color target = _canBeSeen ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
    colorTween = engine::tweens(engine())
                     .tweenColor([sprite] { return sprite->color; },
                                 [sprite](engine::Color c) { sprite->color = c; }, target, 0.5f)
                     .owner(*sprite);
}

// The height is stored for onUpdate. The dive splash plays whatever _value is, so both entering
// and leaving the water make one.
void PlayerAnimations::ToggleContinuousSplash(bool _value, engine::Vec3 _upperWaterBound) {
    upperWaterBound = _upperWaterBound;
    if (continuousSplash) continuousSplash->setActive(_value);
    if (diveSplashParticle) {
        const engine::Vec3 here = transform().position();
        // Detached, so the splash stays at the water line while the player moves on.
        diveSplashParticle->playAt({here.x, _upperWaterBound.y + diveSplashOffset, here.z}, true);
    }
}

// Only the height is replaced, so the splash keeps its own x and z but stays on the water line: a
// bound at 2 with an offset of 0.5 puts it at 2.5 however the player bobs.
void PlayerAnimations::onUpdate() {
    if (!continuousSplash || !continuousSplash->activeSelf()) return;
    engine::Transform& t = continuousSplash->transform();
    const engine::Vec3 p = t.position();
    t.setPosition(engine::Vec3(p.x, upperWaterBound.y + continuousSplashOffset, p.z));
}

} // namespace game
