/*
 * Switches the light object, and does nothing when none is set.
 */
#include "game/player/player_light.h"

namespace game {

void PlayerLight::SetLightActive(bool _value) {
    if (playerLight) playerLight->setActive(_value);
}

} // namespace game
