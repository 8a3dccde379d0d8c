#pragma once
// An enemy's hit points. Each accepted hit stuns it (stunTime), knocks it back through the hub and,
// unless it kills, makes it immune for immunityTime; the killing blow starts the hub's die routine.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class Enemy;

class EnemyLife : public engine::Component {
  public:
    // Authored.
    float damageKnockback = 3.5f;
    float stunTime = 0.5f;
    float immunityTime = 2;
    int maxHp = 3;

    // Run time.
    engine::Ref<Enemy> enemy;
    bool isImmune = false;
    int hp = 0;
    bool isStunned = false;
    inline static engine::Event<int> OnChangeHP; // every enemy's new hit points

    void onStart() override;
    void onDisable() override;

    void SetEnemy(Enemy* _enemy) { enemy = _enemy; }
    void TakeDamage(int _damageAmount, engine::Vec3 _attackerPosition);
    void TakeDamageNoAnimation();
    bool IsAlive() const { return hp > 0; }
    void RecoverHP(int _hp);
    void RecoverHPFull() { RecoverHP(maxHp); }
    bool GetIsStunned() const { return isStunned; }
    void SetIsStunned(bool _value);
    float GetStunTime() const { return stunTime; }
    void Kill();

  private:
    void StopDeStun() { deStun_cr.stop(); }
    void RaiseChangeHP() const;
    engine::Routine Immunity();
    engine::Routine DeStun();

    engine::RoutineHandle deStun_cr;
};

} // namespace game
