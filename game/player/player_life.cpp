/*
 * Keeps the hit points and runs two independent timers, immunity and stun. TakeDamage passes a
 * gate, lets the hub react, subtracts, announces the result and then starts either immunity or
 * death. The stun timer is started through SetIsStunned, not by TakeDamage itself.
 */
#include "game/player/player_life.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/audio/audio_manager.h"
#include "game/persistence/assists.h"
#include "game/player/player.h"

#include <algorithm>

namespace game {

void PlayerLife::onStart() {
    RecoverHP(maxHp);
}

void PlayerLife::SetPlayer(Player* _player) {
    player = _player;
}

void PlayerLife::TakeDamage(int _damageAmount, engine::Vec3 _attackerPosition) {
    // Testing hp as well keeps a dead player from dying twice.
    if (isImmune || hp <= 0 || !player) return;
    // The knock-back and the hurt animation come first, also on the hit that kills.
    player->OnTakeDamage(damageKnockback, _attackerPosition);
    if (Assists::Stored().noDamage) _damageAmount = 0; // the hit is felt, and costs nothing
    // A hit of 3 on 1 hit point gives 0, not -2.
    hp = std::clamp(hp - _damageAmount, 0, maxHp);
    OnChangeHP.raise(hp, maxHp);
    const bool female = Player::sex == Sex::Female;
    AudioManager::PlaySFX(female ? ClipId::FemaleHit : ClipId::MaleHit);
    if (hp > 0) {
        startRoutine(Immunity());
    } else {
        AudioManager::PlaySFX(female ? ClipId::FemaleDeath : ClipId::MaleDeath);
        player->OnDie();
    }
}

engine::Routine PlayerLife::Immunity() {
    isImmune = true;
    if (player) player->OnStartImmunity();
    co_await engine::waitSeconds(immunityTime);
    engine::log::message("Immunity is finished");
    isImmune = false;
    if (player) player->OnFinishImmunity();
}

void PlayerLife::TakeDamageNoAnimation() {
    hp -= 1;
    OnChangeHP.raise(hp, maxHp);
}

void PlayerLife::RecoverHP(int _hp) {
    hp = std::clamp(hp + _hp, 0, maxHp);
    OnChangeHP.raise(hp, maxHp);
}

void PlayerLife::Kill() {
    if (player) TakeDamage(hp, player->transform().position());
}

// With the default stunTime, a stun at 0 s renewed at 0.3 s lasts until 0.8 s; the first timer,
// left running, would end it at 0.5 s.
void PlayerLife::SetIsStunned(bool _value) {
    isStunned = _value;
    StopDeStun(); // each new stun restarts the timer
    if (_value) deStun_cr = startRoutine(DeStun());
}

engine::Routine PlayerLife::DeStun() {
    co_await engine::waitSeconds(stunTime);
    isStunned = false;
}

void PlayerLife::SetHpAndMaxHp(int _hp, int _maxHp) {
    // The maximum is raised to fit: 5 hit points with a maximum of 3 give 5 of 5.
    maxHp = std::max(_maxHp, _hp);
    hp = _hp;
    OnChangeHP.raise(hp, maxHp);
}

} // namespace game
