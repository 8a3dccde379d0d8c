#pragma once
// Carries out an enemy's attack: a wind-up, then what the enemy's kind calls for (a body hitbox, a
// series of lance strikes, a straight shot, a thrown stone), then a cool-down. The attack drivers
// (Melees, Proyectile) decide when. Every strike and projectile is a Hitbox made from hitboxPrefab that
// hits only the player's hurt box; each ends by itself (HitboxExpiry).
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace game {

class Enemy;

class EnemyAttacks : public engine::Component {
  public:
    // Authored.
    engine::TemplateRef hitboxPrefab;     // a Hitbox with a trigger box and a picture that is hidden
    engine::TemplateRef proyectilePrefab; // the picture of a shot or a stone
    engine::Sprite sprite;                // what that picture shows
    float damageKnockback = 2;            // not used
    float stunTime = 0.5f;                // not used

    // Set by the attack driver.
    engine::Vec2 hitboxSize{0, 0};
    int hits = 0;
    float initialCooling = 0;

    // Run time.
    engine::Ref<Enemy> enemy;
    float cooldownTime = 1;
    bool coolingDown = false;
    engine::Ref<engine::GameObject> proyectile;       // the latest shot or stone
    engine::Ref<engine::GameObject> proyectileSprite; // its picture

    static constexpr float strikeHitboxSeconds = 0.5f;
    static constexpr float shotPlacementDelay = 0.2f;
    static constexpr float throwDelay = 0.92f;

    void onDisable() override;
    void onDestroy() override;

    void Attack();
    void SetAttackData(engine::Vec2 _hitboxSize, int _hits, float _initialCooling);
    void StopCooldown();
    bool GetCoolingDown() const { return coolingDown; }
    void SetEnemy(Enemy* _enemy) { enemy = _enemy; }
    Enemy* GetEnemy() const { return enemy.get(); }
    void TakeDamage() {}
    // The direction from this object to `point`, degrees in [0, 360); 0 for the object's own point.
    float PendienteRecta(engine::Vec2 point) const;

  private:
    engine::Routine AttackRoutine();
    engine::Routine Cooldown(float seconds);
    engine::Routine Shoot();
    engine::Routine Throw();
    void BodyStrike();
    void LanceStrike();
    engine::GameObject* MakeHitbox(engine::GameObject* parent, bool active);
    engine::GameObject* MakeProyectileSprite(engine::GameObject& _proyectile);
    void ExpireCurrentProyectile();

    engine::RoutineHandle cooldown_cr;
    bool cooldownStarted_ = false;
};

} // namespace game
