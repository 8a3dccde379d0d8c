#pragma once
// On-screen controls that only a touch screen needs (walk and jump buttons): the object's children stay
// hidden while the player uses keys, a pad or the mouse, and show from the first finger on the screen,
// or from the start on a device declared a touch screen (UiSystem::declareTouchScreen).
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class TouchControls : public Component {
  public:
    void onEnable() override; // also reports "touchControls": shown or not, in the run's summary
    void onDisable() override;
    void onStart() override { apply(); }
    void onUpdate() override { apply(); }

  private:
    void apply();
    bool shown_ = false;
    ListenerId stateWriter_ = 0;
};

} // namespace engine
