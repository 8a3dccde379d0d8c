/*
 * Turns a face number into an animation controller, tolerating numbers outside the list.
 */
#include "game/dialogue/character_dialogue_profile.h"

#include <algorithm>

namespace game {

std::shared_ptr<const engine::AnimatorController>
CharacterDialogueProfile::GetExpressionAnimatorController(int _index) const {
    if (_index < 0 || expressionAnimatorControllers.empty()) return nullptr;
    // The empty check above keeps this from becoming -1. With three faces, index 7 is cut to 2.
    const auto last = static_cast<int>(expressionAnimatorControllers.size()) - 1;
    return expressionAnimatorControllers[static_cast<std::size_t>(std::min(_index, last))].value;
}

} // namespace game
