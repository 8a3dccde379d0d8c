#pragma once
// A speaker: the name a bubble shows and the animation controllers of the speaker's faces.
#include "engine/anim/controller.h"
#include "engine/content/references.h"
#include "game/audio/sound_ids.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

struct CharacterDialogueProfile {
    std::string characterName = "NewCharacter";
    std::vector<engine::RecordRef<engine::AnimatorController>> expressionAnimatorControllers;
    ClipId enterCharacterClipId = ClipId::None; // nothing plays it: an entrance sound for timelines

    const std::string& GetCharacterName() const { return characterName; }
    // Past the end gives the last face; a negative index or an empty list gives none.
    std::shared_ptr<const engine::AnimatorController> GetExpressionAnimatorController(int _index) const;
};

} // namespace game
