#include "game/dialogue/register_dialogue.h"

#include "engine/content/registry.h"
#include "game/dialogue/dialogue_bit.h"

namespace game {

void registerDialogue(engine::TypeRegistry& registry) {
    registry.record<DialogueBit>("DialogueBit")
        .field("npcDialogue", &DialogueBit::npcDialogue)
        .field("speechStrings", &DialogueBit::speechStrings);
}

} // namespace game
