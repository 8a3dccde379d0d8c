#pragma once
// The pause of a level. The player hub listens to OnPause to switch its input and movement.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class PauseManager : public engine::Component {
  public:
    // Raised with the new paused state on every toggle.
    inline static engine::Event<bool> OnPause;
};

} // namespace game
