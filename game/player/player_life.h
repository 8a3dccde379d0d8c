#pragma once
// The player's hit points and what follows a hit: a short stun (no walking, jumping or striking) and
// a longer immunity (no further damage while the sprite blinks). Every change of hit points is
// announced for the HUD. It sits on the hurt box, where hitboxes and spikes find it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class Player;

class PlayerLife : public engine::Component {
  public:
    engine::Ref<Player> player;
    float damageKnockback = 2; // strength of the knock-back impulse of every hit
    float stunTime = 0.5f;     // seconds
    float immunityTime = 2;    // seconds after a hit that did not kill
    bool isImmune = false;
    int maxHp = 3;
    int hp = 0; // filled to maxHp before the first frame; alive while above 0
    inline static engine::Event<int, int> OnChangeHP; // hit points, maximum
    bool isStunned = false;

    void onStart() override;

    void SetPlayer(Player* _player);
    void TakeDamage(int _damageAmount, engine::Vec3 _attackerPosition);
    void TakeDamageNoAnimation();
    bool IsAlive() const { return hp > 0; }
    void RecoverHP(int _hp);
    void RecoverHPFull() { RecoverHP(maxHp); }
    void Kill();
    bool GetIsStunned() const { return isStunned; }
    void SetIsStunned(bool _value);
    void SetHpAndMaxHp(int _hp, int _maxHp);

  private:
    void StopDeStun() { deStun_cr.stop(); }
    engine::Routine Immunity();
    engine::Routine DeStun();

    engine::RoutineHandle deStun_cr;
};

} // namespace game
