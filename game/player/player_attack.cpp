#include "game/player/player_attack.h"

#include "game/player/player.h"

namespace game {

void PlayerAttack::SetPlayer(Player* _player) {
    player = _player;
}

} // namespace game
