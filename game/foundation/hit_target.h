#pragma once
// The face an enemy shows to hitboxes. Hitboxes belong to the player's code and the enemies build on
// the player, so a hitbox reaches the enemy it strikes, or the enemy that owns it, through this.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/enemy_kinds.h"

#include <optional>

namespace game {

class EnemyHitTarget : public engine::Component {
  public:
    // Nothing when the enemy has no data record.
    virtual std::optional<EnemyKind> GetKind() const = 0;
    virtual bool GetCantShootLeft() const = 0;
    virtual bool GetCantShootRight() const = 0;
    // A hitbox's damage, through the enemy's life.
    virtual void TakeHit(int _damageAmount, engine::Vec3 _attackerPosition) = 0;
};

} // namespace game
