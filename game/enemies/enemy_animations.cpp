/*
 * Turns the enemy hub's requests into animator triggers, sprite flips and a damage blink. Lasting
 * states such as idle, walk and rush go through triggerUnlessPlaying, while single actions such as
 * attacks and hurt fire their trigger each time they are asked for. The blink is a routine that
 * runs until StopDamageBlink ends it.
 */
#include "game/enemies/enemy_animations.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/enemies/enemy.h"
#include "game/foundation/global_values.h"

namespace game {

using GV = GlobalValues;

namespace {
constexpr engine::Color red{1, 0, 0, 1};
constexpr engine::Color white{1, 1, 1, 1};
} // namespace

void EnemyAnimations::findOwnComponents() {
    // Only empty references are filled, so authored ones stay and calling this twice does no harm.
    if (!animator) animator = gameObject().getComponent<engine::Animator>();
    if (!spriteRenderer) spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

void EnemyAnimations::onCreate() {
    findOwnComponents();
}

void EnemyAnimations::SetEnemy(Enemy* _enemy) {
    enemy = _enemy;
    findOwnComponents(); // the hub may come before this object's own creation
}

void EnemyAnimations::triggerUnlessPlaying(const char* state, int id) {
    if (!animator) {
        // Reported once per component, since the requests can repeat for as long as the enemy
        // lives.
        if (!reportedMissingAnimator_)
            engine::log::error("EnemyAnimations on '" + gameObject().name +
                               "' has no Animator; its animations are skipped");
        reportedMissingAnimator_ = true;
        return;
    }
    // Asking again for the state already playing sets no trigger, so repeated walk reports do not
    // restart it.
    if (animator->stateName() != state) animator->SetTrigger(id);
}

void EnemyAnimations::trigger(int id) {
    if (animator) animator->SetTrigger(id);
}

void EnemyAnimations::AnimIdle() {
    triggerUnlessPlaying(GV::enemy_idle_animState, GV::enemy_idle_trigger);
}
void EnemyAnimations::AnimWalk() {
    triggerUnlessPlaying(GV::enemy_walk_animState, GV::enemy_walk_trigger);
}
void EnemyAnimations::AnimRush() {
    triggerUnlessPlaying(GV::enemy_Rush_animState, GV::enemy_Rush_trigger);
}
void EnemyAnimations::AnimAttack() {
    trigger(GV::enemy_attack_trigger);
}
void EnemyAnimations::AnimShoot() {
    trigger(GV::enemy_shoot_trigger);
}
void EnemyAnimations::AnimShootUp() {
    trigger(GV::enemy_shootUp_trigger);
}
void EnemyAnimations::AnimShootDown() {
    trigger(GV::enemy_shootDown_trigger);
}
void EnemyAnimations::AnimThrow() {
    trigger(GV::enemy_Throw_trigger);
}
void EnemyAnimations::AnimHurt() {
    trigger(GV::enemy_Hurt_trigger);
}
void EnemyAnimations::AnimDie() {
    trigger(GV::enemy_Die_trigger);
}

void EnemyAnimations::SetFacingSide(bool _facingSide) {
    // Unflipped means facing right, so the sprite is mirrored for the left side.
    if (spriteRenderer) spriteRenderer->flipX = !_facingSide;
}

void EnemyAnimations::StartDamageBlink() {
    if (!spriteRenderer || !gameObject().activeInHierarchy()) return;
    // A new hit replaces the running blink; two at once would both swap the colour and spoil the
    // rhythm.
    damageBlink_cr.stop();
    damageBlink_cr = startRoutine(DamageBlink());
}

engine::Routine EnemyAnimations::DamageBlink() {
    while (spriteRenderer) {
        spriteRenderer->color = spriteRenderer->color == red ? white : red;
        // The colour is held for framesBetweenDamageBlinks frames. The count must be at least 1,
        // as this wait is the loop's single pause.
        for (int i = 0; i < framesBetweenDamageBlinks; ++i)
            co_await engine::endOfFrame();
    }
}

void EnemyAnimations::StopDamageBlink() {
    damageBlink_cr.stop();
    // The blink may have stopped on red, so white is put back after the routine has ended.
    if (spriteRenderer) spriteRenderer->color = white;
}

} // namespace game
