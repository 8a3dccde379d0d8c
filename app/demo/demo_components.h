#pragma once
// Small behaviours for the engine showcase scene.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"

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

// The showcase's hero: walks and jumps on the game's input events (keys, pads and on-screen buttons
// alike), drives its animator and plays the jump sound.
class ShowcaseWalker : public engine::Component {
  public:
    float speed = 4;
    float jumpImpulse = 6;
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;

  private:
    void walk(bool right);
    void stop();
    void jump();
    float direction_ = 0;
    engine::ListenerId moveId_ = 0, stopId_ = 0, jumpId_ = 0, stateId_ = 0;
    int jumps_ = 0;
};

void registerDemo(engine::TypeRegistry& registry);

} // namespace demo
