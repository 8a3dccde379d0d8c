#pragma once
// The pause of a level: it freezes game time, shows the pause panel in place of the pause button, tells
// other components through OnPause, and offers the way back to the stage select. The player hub listens
// to OnPause to switch its input and movement; speech bubbles read isPaused to drop presses.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/shared_events.h"

#include <string>

namespace game {

class PauseManager : public engine::Component {
  public:
    inline static engine::Ref<PauseManager> Instance; // set on creation
    // Raised with the new paused state on every toggle.
    inline static engine::Event<bool>& OnPause = PauseEvents::OnPause;

    bool isPaused = false;
    engine::Ref<engine::GameObject> pausePanel;  // shown while paused
    engine::Ref<engine::GameObject> pauseButton; // hidden while paused

    // Also what the pause action, the pause button and the panel's resume button call.
    void TogglePause();
    // The panel's exit: game time runs again so that the level's fade can, and the stage select loads.
    void ExitLevel();
    bool IsPaused() const { return isPaused; }
    // The window lost the focus: a running game pauses (true), a paused one stays paused.
    static bool PauseIfRunning();
    // Leaving was refused: the level goes on, a paused game running again.
    static void ExitRefused();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    engine::ListenerId pauseAction_ = 0;
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
