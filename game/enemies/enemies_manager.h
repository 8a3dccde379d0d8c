#pragma once
// Brings back, reset to their posts with full hit points, the enemies of the level that were switched
// off. Nothing in the game calls it; an animation event or a designer's button can.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <vector>

namespace game {

class Enemy;
class Player;

class EnemiesManager : public engine::Component {
  public:
    std::vector<engine::Ref<Enemy>> allEnemiesInLevel;
    engine::Ref<Player> player; // not used
    bool resetFlag = true;

    void ReviveEnemies();
};

} // namespace game
