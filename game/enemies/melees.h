#pragma once
// The close-combat attack driver: it attacks whenever the player is within reach and no attack is
// under way, with the hitbox size, strike count and wind-up of its melee type.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class EnemyAttacks;

enum class MeleeType { Combo = 0, Mid = 1, Long = 2 };

class Melees : public engine::Component {
  public:
    MeleeType type = MeleeType::Combo; // authored

    engine::Vec2 hitboxSize{0, 0};
    int hits = 0;
    float initialCooling = 0;
    engine::Ref<EnemyAttacks> attacks;

    void onCreate() override;
    void onUpdate() override;
};

} // namespace game
