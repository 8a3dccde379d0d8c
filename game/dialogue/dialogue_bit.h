#pragma once
// One turn of a scripted conversation: who speaks and the paragraphs they say, in order.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace game {

struct DialogueBit {
    // The object of the speech bubble that speaks this turn (its NPCDialogue component lives on it).
    engine::Ref<engine::GameObject> npcDialogue;
    std::vector<std::string> speechStrings;
};

} // namespace game
