/*
 * Gives one walking order on the first grounded frame, then compares the horizontal distance from
 * the starting point with the authored one until it stops the feet.
 */
#include "game/enemies/enemy_behaviours.h"

#include "engine/core/game_object.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_movement.h"

#include <cmath>

namespace game {

// An authored reference wins over the hub's own movement; the result can be null.
EnemyMovement* WatchPoint::Feet() const {
    if (enemyMovement) return enemyMovement.get();
    return enemy ? enemy->movement.get() : nullptr;
}

void WatchPoint::onStart() {
    start = true;
    initialPos = engine::Vec2(transform().position());
    enemy = gameObject().getComponent<Enemy>();
    // A horde enemy starts facing away from the player, so it sets off the other way.
    if (enemy && enemy->GetHordeMode()) orientation = !enemy->GetFacingSide();
}

void WatchPoint::onUpdate() {
    walkedDistance = std::fabs(transform().position().x - initialPos.x);
    if (stop) return;
    EnemyMovement* feet = Feet();
    if (start && feet && feet->GetIsGrounded()) {
        feet->Move(orientation, false);
        start = false;
    }
    if (distance <= walkedDistance) {
        // True stops the feet without reporting idle to the hub.
        if (feet) feet->StopMove(true);
        stop = true;
    }
}

} // namespace game
