/*
 * Activates the assigned room on a trigger contact and logs it.
 */
#include "game/waves/wave_rooms.h"

#include "engine/core/log.h"

namespace game {

void WaveRooms::onTriggerBegin(const engine::Contact&) {
    if (room) room->setActive(true);
    engine::log::message("si entra");
}

} // namespace game
