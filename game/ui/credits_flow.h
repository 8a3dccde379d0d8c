#pragma once
// Logo or credit panels shown one after another, each for panelSeconds counted from the end of the one
// before, or until the screen is touched; then the next scene.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/controls.h"

#include <string>
#include <vector>

namespace game {

class CreditsFlow : public engine::PointerTarget {
  public:
    static constexpr float panelSeconds = 5;

    std::vector<engine::Ref<engine::GameObject>> logos;
    bool timerGoing = false;
    float elapsedTime = 0;
    float timeToWait = 0;
    bool touched = false;
    std::string sceneToLoad;
    std::string skip = "Submit"; // the key or pad button that does what a touch does

    void pointerDown() override;
    void pointerUp(bool) override {}

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Routine MainCoroutine();
    engine::Routine UpdateTimer();
    void LogosIn(engine::GameObject& logo);
    bool nextLogoReady();
    void BeginTimer();
    void ChangeScene();

    int shownPanel_ = -1;
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
