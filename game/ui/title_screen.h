#pragma once
// The title's two buttons: start the game or show the credits. Whichever is pressed first wins; later
// presses change nothing.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>

namespace game {

class TitleScreen : public engine::Component {
  public:
    std::string sceneToLoad;
    std::string creditsScene;
    bool loadingScene = false;

    void StartGame();
    void Credits();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
