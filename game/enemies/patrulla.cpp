/*
 * Decides each frame between standing to attack, chasing and walking a patrol leg, in that order
 * of precedence, and passes the choice on to an EnemyMovement. Patrullar turns the enemy round and
 * starts a leg at its current position; distance from that anchor, a needed turn or a landing
 * starts the next one. Sight of the player sets onPursuit, and a timer routine started when sight
 * is lost leads to its end through elapsedTime.
 */
#include "game/enemies/patrulla.h"

#include "engine/core/engine.h"
#include "game/enemies/enemy_movement.h"

#include <cmath>

namespace game {

// The authored reference wins over the inherited one; both can be unset, so callers test the
// result.
EnemyMovement* Patrulla::Feet() const {
    return enemyMovement ? enemyMovement.get() : movement.get();
}

void Patrulla::onStart() {
    initialPosP = engine::Vec3(initialPos, 0);
    grounded = prevGround = Feet() && Feet()->isGrounded;
    if (grounded) Patrullar();
}

void Patrulla::Patrullar() {
    onPatrulla = true;
    initialPosP = transform().position();
    facingSide = !facingSide;
    if (EnemyMovement* feet = Feet()) feet->Move(facingSide, false);
}

void Patrulla::StopPatrulla() {
    if (EnemyMovement* feet = Feet()) feet->StopMove(isAttacking);
    onPatrulla = false;
}

void Patrulla::onUpdate() {
    const float x = transform().position().x;
    // An enemy at x 5 and a player at x 8 give -3; Perseguir passes true to Move for zero or less.
    if (engine::GameObject* p = GetPlayer()) playerDis = x - p->transform().position().x;
    grounded = Feet() && Feet()->isGrounded;
    // Only whole units count: 3.9 units from the anchor gives 3, so a patrolRadius of 4 turns at
    // 4.0.
    dis = static_cast<int>(std::trunc(std::fabs(x - initialPosP.x)));
    ownPlayerInSight = playerInSight;
    if (GetIsStunned()) return;
    if (isAttacking) {
        StopPatrulla();
        return;
    }
    if (playerInSight) {
        onPursuit = true;
        if (!particleOn) startRoutine(Alert());
    }
    if (elapsedTime > pursuitTime) {
        // Clearing the flag also ends the loop in ChaseTimer.
        timerGoing = false;
        elapsedTime = 0;
        particleOn = false;
        onPursuit = false;
        Patrullar();
    }
    if (onPursuit) {
        Perseguir();
        return;
    }
    if (grounded) {
        if (!prevGround) {
            Patrullar();
            prevGround = true;
        }
        if (!onPatrulla) Patrullar();
        if (dis >= patrolRadius || needToTurn) Patrullar();
        return;
    }
    prevGround = false;
}

engine::Routine Patrulla::Alert() {
    if (particula) particula->setActive(true);
    particleOn = true;
    co_await engine::waitSeconds(0.5f);
    if (particula) particula->setActive(false);
}

void Patrulla::Perseguir() {
    onPatrulla = false;
    if (std::fabs(playerDis) < 1 || needToTurn) {
        StopPatrulla();
        return;
    }
    // The flag keeps a second routine from starting, which would add each frame's time twice.
    if (!playerInSight && !timerGoing) {
        timerGoing = true;
        elapsedTime = 0;
        startRoutine(ChaseTimer());
    }
    if (EnemyMovement* feet = Feet()) feet->Move(playerDis <= 0, true);
}

engine::Routine Patrulla::ChaseTimer() {
    while (timerGoing) {
        elapsedTime += engine::gameTime().frameDelta;
        co_await engine::nextFrame();
    }
}

void Patrulla::ResetPos() {
    Enemy::ResetPos();
    if (EnemyMovement* feet = Feet()) feet->StopMove(true);
    initialPosP = engine::Vec3(initialPos, 0);
    timerGoing = false;
    elapsedTime = 0;
    onPursuit = false;
    Patrullar();
}

std::string Patrulla::BehaviourState() const {
    return onPursuit ? "chasing" : onPatrulla ? "patrolling" : "stopped";
}

} // namespace game
