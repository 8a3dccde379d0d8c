/*
 * Passes its damage and its own position to PlayerLife when a player hurtbox enters.
 */
#include "game/objects/spiked_floor.h"

#include "engine/core/game_object.h"
#include "game/foundation/global_values.h"
#include "game/player/player_life.h"

namespace game {

void SpikedFloor::onTriggerBegin(const engine::Contact& contact) {
    engine::GameObject* other =
        contact.otherCollider ? &contact.otherCollider->gameObject() : contact.otherObject;
    // PlayerLife is looked up on the hurtbox object itself, not on its parent as Trampoline does.
    if (!other || other->tag != GlobalValues::playerHurtbox_tag) return;
    if (auto* life = other->getComponent<PlayerLife>()) life->TakeDamage(damage, transform().position());
}

} // namespace game
