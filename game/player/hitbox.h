#pragma once
// A short-lived trigger that damages what it touches: the player's strikes, the enemies' strikes and
// their projectiles. It hurts each tag it is told to hit: the player's hurt box (once, then again two
// frames later at the earliest), enemies (each once per activation) and breakables. A hitbox owned by
// an archer is a projectile: it flies along its shooting angle every physics step and is gone on its
// first contact.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/hit_target.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class Hitbox : public engine::Component {
  public:
    std::vector<std::string> tagsToHit;
    bool alreadyHit = false;           // struck the player; blocks further damage to the player until reset
    float ArrowSpeed = 15;             // projectile speed, units per second on each axis it moves along
    float shootingAngle = 0;           // degrees: 0 right, 90 up, 180 left, 270 down
    engine::Ref<EnemyHitTarget> enemy; // the owner; none for the player's hitboxes

    void onEnable() override { ResetStatus(); }
    void onPhysicsStep() override { Proyectile(); }
    void onTriggerBegin(const engine::Contact& contact) override;

    void SetTagsToHit(std::vector<std::string> _tagsToHit) { tagsToHit = std::move(_tagsToHit); }
    void SetEnemy(EnemyHitTarget* _enemy) { enemy = _enemy; }
    // Snaps an aim (degrees, 0 <= angle < 360) to a direction the owner may shoot in.
    void SetShootingAngle(float angle);
    float GetShootingAngle() const { return shootingAngle; }
    bool IsProyectile() const;

  private:
    void ResetStatus();
    void SetAlreadyHit(bool _value, const std::string& _hitTag);
    engine::Routine ResetAlreadyHit();
    void Proyectile();
    bool OwnerIs(EnemyKind kind) const;

    void NormalShootingAngle(float angle);
    void NoSidesShootingAngle(float angle);
    void NoLeftShootingAngle(float angle);
    void NoRightShootingAngle(float angle);

    // Created by the first enemy struck; emptied on every activation.
    std::optional<std::vector<engine::Ref<EnemyHitTarget>>> enemiesAlreadyHit;
};

} // namespace game
