#pragma once
// Small behaviours for the engine showcase scene.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/flow/room.h"

#include <vector>

namespace engine {
class TypeRegistry;
class Text;
} // namespace engine

namespace demo {

// Turns its object at a steady rate.
class Spinner : public engine::Component {
  public:
    float degreesPerSecond = 90;
    void onUpdate() override;
};

// Switches a target object on and off from a routine.
class Blinker : public engine::Component {
  public:
    engine::Ref<engine::GameObject> target;
    float interval = 0.5f;
    int blinks = 0;
    void onStart() override;

  private:
    engine::Routine blink();
    engine::RoutineHandle blink_cr;
};

// Glides up and down between its start and a height above it, one tween per leg.
class Floater : public engine::Component {
  public:
    float height = 1;
    float secondsPerLeg = 1;
    int legs = 0;
    void onStart() override;

  private:
    engine::Routine glide();
    engine::RoutineHandle glide_cr;
};

// Counts taps on a button and shows the count on a label.
class TapCounter : public engine::Component {
  public:
    engine::Ref<engine::Text> label;
    int taps = 0;
    void Count();
};

// Walks its object back and forth between two points at a steady speed (a stand-in for the player).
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

void registerDemo(engine::TypeRegistry& registry);

} // namespace demo
