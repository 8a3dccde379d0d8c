/*
 * Switches a room's listed enemies on or off, passing over references whose object is gone.
 */
#include "game/levels/room.h"

namespace game {

void Room::ToggleContainedEnemies(bool _value) const {
    for (const auto& enemy : containedEnemies)
        if (engine::GameObject* o = enemy.get()) o->setActive(_value);
}

} // namespace game
