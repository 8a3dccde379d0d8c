#pragma once
// The two behaviours that sit beside a plain Enemy: WatchPoint walks `distance` units one way on its
// first grounded frame and then holds that post for good; Estático marks an enemy that stands where it
// was placed.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class Enemy;
class EnemyAttacks;
class EnemyMovement;

class WatchPoint : public engine::Component {
  public:
    // Authored.
    engine::Ref<EnemyMovement> enemyMovement;
    engine::Ref<EnemyAttacks> enemyAttacks; // not used by the walk
    bool orientation = false;               // true = right
    float distance = 0;

    // Run time.
    engine::Ref<Enemy> enemy;
    bool start = false;
    bool stop = false;
    float walkedDistance = 0;
    engine::Vec2 initialPos{0, 0};

    void onStart() override;
    void onUpdate() override;
    bool GetStop() const { return stop; }

  private:
    EnemyMovement* Feet() const;
};

class Estático : public engine::Component {};

} // namespace game
