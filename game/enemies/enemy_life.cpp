/*
 * Counts hit points and times the immunity and the stun. An accepted hit goes to the hub first,
 * then lowers the points and raises the shared event, and ends in either the Immunity routine or
 * the hub's death. The stun flag is set through SetIsStunned and cleared by a timer of its own.
 */
#include "game/enemies/enemy_life.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/audio/audio_manager.h"
#include "game/enemies/enemy.h"

#include <algorithm>

namespace game {

void EnemyLife::onStart() {
    // Fills up from 0 and so also announces the starting value to listeners.
    RecoverHP(maxHp);
}

void EnemyLife::onDisable() {
    // Switching off stops the routines that would end these, so an enemy switched on again would stay
    // immune or stunned for good.
    isImmune = false;
    isStunned = false;
}

void EnemyLife::RaiseChangeHP() const {
    if (OnChangeHP.hasListeners()) OnChangeHP.raise(hp);
}

void EnemyLife::TakeDamage(int _damageAmount, engine::Vec3 _attackerPosition) {
    // Ignoring hits at 0 points keeps a dead enemy from dying again.
    if (isImmune || hp < 1) return;
    engine::log::message(gameObject().name + " says: Ouch");
    if (enemy) enemy->OnTakeDamage(damageKnockback, _attackerPosition);
    // Damage beyond what is left stops at 0: 1 point minus 3 gives 0.
    hp = std::clamp(hp - _damageAmount, 0, maxHp);
    RaiseChangeHP();
    AudioManager::PlaySFX(ClipId::TlaxHit);
    if (hp >= 1) {
        startRoutine(Immunity());
        return;
    }
    engine::log::message("I'm dead");
    AudioManager::PlaySFX(ClipId::Hit);
    if (enemy) enemy->Die();
}

engine::Routine EnemyLife::Immunity() {
    isImmune = true;
    if (enemy) enemy->OnStartImmunity();
    co_await engine::waitSeconds(immunityTime);
    engine::log::message("Immunity is finished");
    isImmune = false;
    if (enemy) enemy->OnFinishImmunity();
}

void EnemyLife::SetIsStunned(bool _value) {
    isStunned = _value;
    StopDeStun(); // each new stun restarts the time
    if (_value && gameObject().activeInHierarchy()) deStun_cr = startRoutine(DeStun());
}

engine::Routine EnemyLife::DeStun() {
    co_await engine::waitSeconds(stunTime);
    isStunned = false;
}

void EnemyLife::RecoverHP(int _hp) {
    hp = std::clamp(hp + _hp, 0, maxHp);
    RaiseChangeHP();
}

void EnemyLife::TakeDamageNoAnimation() {
    hp -= 1;
    RaiseChangeHP();
}

// Goes through TakeDamage with all remaining points, so immunity blocks it like any other hit.
void EnemyLife::Kill() {
    TakeDamage(hp, transform().position());
}

} // namespace game
