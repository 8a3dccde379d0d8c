#pragma once
#include "engine/core/component.h"

namespace game {

// Hurts the player's hurtbox on every entry.
class SpikedFloor : public engine::Component {
  public:
    int damage = 1;
    void onTriggerBegin(const engine::Contact& contact) override;
};

} // namespace game
