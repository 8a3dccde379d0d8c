#pragma once
// An enemy that patrols legs of patrolRadius whole units, turning at their ends, at walls and (when
// told) at ledges; when it sees the player it chases it, with an alert mark, until pursuitTime seconds
// after the player first slipped out of sight.
#include "engine/core/routine.h"
#include "game/enemies/enemy.h"

namespace game {

class Patrulla : public Enemy {
  public:
    // Authored.
    engine::Ref<EnemyMovement> enemyMovement;
    int patrolRadius = 0;
    float pursuitTime = 5;
    engine::Ref<engine::GameObject> particula; // the alert mark

    // Run time.
    engine::Vec3 initialPosP{0, 0, 0}; // anchor of the current leg
    int dis = 0;
    float elapsedTime = 0;
    float playerDis = 0;
    bool grounded = false;
    bool prevGround = false;
    bool particleOn = false;
    bool onPursuit = false;
    bool onPatrulla = false;
    bool timerGoing = false;
    bool ownPlayerInSight = false; // the hub's playerInSight as this frame began

    void onStart() override;
    void onUpdate() override;

    void Patrullar();
    void StopPatrulla();
    void Perseguir();
    void ResetPos() override;
    std::string BehaviourState() const override;

  private:
    EnemyMovement* Feet() const;
    engine::Routine Alert();
    engine::Routine ChaseTimer();
};

} // namespace game
