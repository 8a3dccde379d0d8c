#pragma once
// A trigger zone that becomes the player's respawn point the first time the player enters it.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class Checkpoint : public engine::Component {
  public:
    bool alreadyReached = false;
    engine::Vec3 spawnPosition{0, 0, 0};
    static constexpr float floorCheckHeight = 10.0f;

    engine::Vec3 GetSpawnPosition() const { return spawnPosition; }

    void onStart() override;
    void onTriggerBegin(const engine::Contact& contact) override;
};

} // namespace game
