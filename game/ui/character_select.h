#pragma once
// Choosing the protagonist: tapping a portrait sets the player's sex for the whole run, wakes that
// portrait and its name banner and shows the description. A tap proceeds at once, or, with double-tap
// confirmation, a second tap on the same portrait within maxTapInterval does; the start button proceeds
// at any time after a choice.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace game {

class CharacterSelect : public engine::Component {
  public:
    static constexpr float maxTapInterval = 0.5f;
    static constexpr float loadDelay = 1.0f;

    std::string sceneToLoad;
    bool loadingScene = false;
    std::vector<engine::Ref<engine::Animator>> characterAnimators; // per character index (Sex value)
    std::vector<engine::Ref<engine::Animator>> bannerAnimators;
    std::vector<std::string> descriptions;
    engine::Ref<engine::Text> characterDescription;
    std::vector<engine::Ref<engine::Animator>> previousAnimators;
    engine::Ref<engine::Button> startButton;
    bool tapCharacterTwiceToContinue = false;
    int tapCount = 0;
    engine::RoutineHandle waitToResetTaps_cr;
    int lastTappedIndex = -1;

    void SelectCharacter(int _characterIndex);
    void LoadScene();

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    engine::Routine WaitToLoadScene();
    engine::Routine WaitToResetTaps();
    void StopWaitToResetTaps();
    void ResetTaps() { tapCount = 0; }
    bool Proceeds(int _characterIndex);

    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
