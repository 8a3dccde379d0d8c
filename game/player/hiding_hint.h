#pragma once
// A hiding spot's hint: its hint object shows while the player is within reach of the spot and still in
// sight, so she sees where she can hide; it goes when she hides or walks away.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

class HidingHint : public engine::Component {
  public:
    engine::Ref<engine::GameObject> hint; // switched on and off
    float reach = 3;                      // world units, side to side, from the spot to the player

    void onStart() override;
    void onUpdate() override;

  private:
    bool playerHidden_ = false;
};

} // namespace game
