#pragma once
// An enemy that walks back and forth for ever, legs of patrolRadius whole units, turning at walls
// and (when told) at ledges; after a knock-back or a stop it walks on by itself.
#include "game/enemies/enemy.h"

namespace game {

class Rush : public Enemy {
  public:
    // Authored.
    engine::Ref<EnemyMovement> enemyMovement;
    engine::Ref<EnemyAttacks> enemyAttacks; // not used by the walk
    int patrolRadius = 0;

    // Run time.
    engine::Vec2 initialPosR{0, 0};
    int dis = 0;
    bool grounded = false;
    bool prevGround = false;

    void onStart() override;
    void onUpdate() override;

    void Rushing();
    void CompleteMovement();
    void StopRushing();
    void ResetPos() override;
    std::string BehaviourState() const override { return "rushing"; }

  private:
    EnemyMovement* Feet() const;
};

} // namespace game
