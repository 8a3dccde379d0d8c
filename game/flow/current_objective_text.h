#pragma once
// The objective box: shows one of its authored lines for five seconds. Trigger zones, room events and
// timelines call ShowObjective.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace game {

class CurrentObjectiveText : public engine::Component {
  public:
    static constexpr float shownSeconds = 5;

    std::vector<std::string> dialogueStrings;
    engine::Ref<engine::Text> dialogueText;
    engine::Ref<engine::GameObject> boxContainer;

    // Runtime state.
    int currentTextIndex = 0;
    std::string textToDisplay;

    // Shows the line for five seconds; a later line starts its own five seconds.
    void ShowObjective(int index);
    void WriteText();

  private:
    engine::Routine HideAfterDelay();

    engine::RoutineHandle hide_cr;
};

} // namespace game
