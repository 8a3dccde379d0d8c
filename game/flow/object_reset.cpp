/*
 * Listens for the player's revival only while enabled, and restores a local position, so an object
 * under a moved parent returns relative to that parent.
 */
#include "game/flow/object_reset.h"

#include "engine/core/transform.h"
#include "game/player/player.h"

namespace game {

void ObjectReset::onEnable() {
    revive_ = Player::OnRevive_Event.add([this] { ResetPos(); }, this);
}
void ObjectReset::onDisable() {
    Player::OnRevive_Event.remove(revive_);
}

void ObjectReset::ResetPos() {
    if (transform().localPosition() != originalPos) transform().setLocalPosition(originalPos);
}

} // namespace game
