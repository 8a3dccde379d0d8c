#pragma once
// Player test scene only: keeps the camera on a target, easing towards it after every frame's work.
// Levels use the camera follow with rooms and dead zones.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class TestCameraFollow : public engine::Component {
  public:
    engine::Ref<engine::GameObject> target;
    engine::Vec2 offset{0, 0}; // where the camera looks, from the target
    float sharpness = 6;       // how quickly it closes the gap: the share covered per second, roughly

    void onStart() override;
    void onLateUpdate() override;

  private:
    engine::Vec2 aim() const;
};

} // namespace game
