#pragma once
// Stand-ins for the player and the flow controller in the camera test scene.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/levels/room.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

namespace demo {

// Walks its object back and forth between two points at a steady speed.
class Shuttle : public engine::Component {
  public:
    engine::Vec2 from{0, 0};
    engine::Vec2 to{0, 0};
    float speed = 1; // world units per second
    void onUpdate() override;

  private:
    bool returning_ = false;
};

// Hands the level camera the next area when the target leaves through the right border and the
// previous one through the left border, as rooms do.
class AreaSwitcher : public engine::Component {
  public:
    std::vector<game::CamBounds> areas;
    int current = 0;
    void onStart() override;

  private:
    void show(int index);
};

void registerCameraTest(engine::TypeRegistry& registry);

} // namespace demo
