/*
 * Copies a chosen line into the label, opens the box and starts a timer that closes it. A new line
 * restarts the timer, and an index outside the list changes nothing but the log.
 */
#include "game/flow/current_objective_text.h"

#include "engine/core/log.h"

namespace game {

void CurrentObjectiveText::ShowObjective(int index) {
    // The size is cast to int so that the comparison stays signed; with three lines, 0 to 2 are
    // valid.
    if (index < 0 || index >= static_cast<int>(dialogueStrings.size())) {
        engine::log::error(gameObject().name + ": CurrentObjectiveText: no objective line " +
                           std::to_string(index));
        return;
    }
    currentTextIndex = index;
    textToDisplay = dialogueStrings[static_cast<std::size_t>(index)];
    if (boxContainer) boxContainer->setActive(true);
    WriteText();
    hide_cr.stop(); // the earlier line's timer must not hide this one early
    hide_cr = startRoutine(HideAfterDelay());
}

void CurrentObjectiveText::WriteText() {
    if (engine::Text* label = dialogueText.get()) label->text = textToDisplay;
}

engine::Routine CurrentObjectiveText::HideAfterDelay() {
    co_await engine::waitSeconds(shownSeconds);
    if (boxContainer) boxContainer->setActive(false);
}

} // namespace game
