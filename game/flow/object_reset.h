#pragma once
// Puts its object back where it started every time the player respawns.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace game {

class ObjectReset : public engine::Component {
  public:
    engine::Vec3 originalPos{0, 0, 0};

    void ResetPos();

    void onCreate() override { originalPos = transform().localPosition(); }
    void onEnable() override;
    void onDisable() override;

  private:
    engine::ListenerId revive_ = 0;
};

} // namespace game
