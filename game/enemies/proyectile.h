#pragma once
// The attack driver of shooters and throwers: it attacks whenever the player is within reach and no
// attack is under way; the B types only once their WatchPoint post is reached.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class EnemyAttacks;
class WatchPoint;

// Not the enemy kinds: here RangedA is 0.
enum class ProyectileType { RangedA = 0, RangedB = 1, ParabolaA = 2, ParabolaB = 3 };

class Proyectile : public engine::Component {
  public:
    ProyectileType type = ProyectileType::RangedA; // authored

    engine::Vec2 hitboxSize{0, 0};
    int hits = 0;
    float initialCooling = 0;
    engine::Ref<EnemyAttacks> attacks;
    engine::Ref<WatchPoint> watchPoint; // needed by the B types

    void onCreate() override;
    void onUpdate() override;

    void RangedA();
    void RangedB();
    void ParabolaA();
    void ParabolaB();

  private:
    bool ReadyToAttack() const;
    bool AtPost() const;
};

} // namespace game
