#pragma once
// On-screen controls that only a touch screen needs (walk and jump buttons): the object's children stay
// hidden while the player uses keys, a pad or the mouse, and show from the first finger on the screen,
// or from the start on a device declared a touch screen (UiSystem::declareTouchScreen).
#include "engine/core/component.h"

namespace engine {

class TouchControls : public Component {
  public:
    void onStart() override { apply(); }
    void onUpdate() override { apply(); }

  private:
    void apply();
};

} // namespace engine
