/*
 * Keeps an enemy walking in legs measured from an anchor, with Rushing as the one place that flips
 * the facing and sets a new anchor. Each update first restarts a halted walk, then checks for a
 * landing, the end of the leg or a needed turn.
 */
#include "game/enemies/rush.h"

#include "game/enemies/enemy_movement.h"

#include <cmath>

namespace game {

EnemyMovement* Rush::Feet() const {
    return enemyMovement ? enemyMovement.get() : movement.get();
}

void Rush::onStart() {
    initialPosR = initialPos;
    grounded = prevGround = Feet() && Feet()->isGrounded;
}

void Rush::Rushing() {
    initialPosR = engine::Vec2(transform().position());
    facingSide = !facingSide;
    if (EnemyMovement* feet = Feet()) feet->Move(facingSide, false);
}

void Rush::CompleteMovement() {
    EnemyMovement* feet = Feet();
    // Resumes in the current direction and keeps the anchor, so an interrupted leg keeps its
    // length.
    if (feet && !feet->GetIsMoving()) feet->Move(facingSide, false);
}

void Rush::StopRushing() {
    if (EnemyMovement* feet = Feet()) feet->StopMove(false);
}

void Rush::onUpdate() {
    if (GetIsStunned()) return;
    CompleteMovement();
    grounded = Feet() && Feet()->isGrounded;
    // Truncated to whole units: 2.9 counts as 2.
    dis = static_cast<int>(std::trunc(std::fabs(transform().position().x - initialPosR.x)));
    if (!grounded) return;
    if (!prevGround) {
        Rushing();
        prevGround = true;
    }
    if (dis >= patrolRadius || needToTurn) Rushing();
}

void Rush::ResetPos() {
    Enemy::ResetPos();
    initialPosR = initialPos;
    StopRushing();
    Rushing();
}

} // namespace game
