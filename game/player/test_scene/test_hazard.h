#pragma once
// Player test scene only: a trigger that hurts the player's hurt box when it enters, from where the
// hazard stands (so the knock-back pushes away from it). Spikes proper come with the level objects.
#include "engine/core/component.h"

namespace game {

class TestHazard : public engine::Component {
  public:
    int damage = 1;

    void onTriggerBegin(const engine::Contact& contact) override;
};

} // namespace game
