#pragma once
// The player's strike, as far as the hub reaches it: whether attacking is allowed. The strike itself
// (hitboxes, the talk probe, the cool-down) comes with the enemies; until a player carries one, the
// hub treats attacking as not allowed.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class Player;

class PlayerAttack : public engine::Component {
  public:
    engine::Ref<Player> player;
    bool active = true; // attacking allowed; set per room through the hub's ToggleAttack

    void SetPlayer(Player* _player);
};

} // namespace game
