/*
 * On entry, passes damage and its own position to the PlayerLife on a tagged hurt box, and ignores
 * contacts that lack either one.
 */
#include "game/player/test_scene/test_hazard.h"

#include "engine/core/game_object.h"
#include "game/foundation/global_values.h"
#include "game/player/player_life.h"

namespace game {

void TestHazard::onTriggerBegin(const engine::Contact& contact) {
    engine::GameObject* other = contact.otherObject;
    if (!other || !other->compareTag(GlobalValues::playerHurtbox_tag)) return;
    if (auto* life = other->getComponent<PlayerLife>()) life->TakeDamage(damage, transform().position());
}

} // namespace game
