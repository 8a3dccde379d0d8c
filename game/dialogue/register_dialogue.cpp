/*
 * Binds the dialogue types to the names that data uses for them, giving the registry a string for
 * each exposed member. The strings are the contract with the data: a C++ member can be renamed
 * freely while its string stays, but changing a string means changing the data that uses it.
 */
#include "game/dialogue/register_dialogue.h"

#include "engine/content/registry.h"
#include "game/dialogue/dialogue_bit.h"
#include "game/dialogue/dialogue_controller.h"
#include "game/dialogue/guide_character.h"
#include "game/dialogue/npc_dialogue.h"

namespace game {

void registerDialogue(engine::TypeRegistry& registry) {
    // DialogueBit and CharacterDialogueProfile are registered as records, not components; the
    // bubble and the guide point to profiles through RecordRef fields.
    registry.record<DialogueBit>("DialogueBit")
        .field("npcDialogue", &DialogueBit::npcDialogue)
        .field("speechStrings", &DialogueBit::speechStrings);
    registry.record<CharacterDialogueProfile>("CharacterDialogueProfile")
        .field("characterName", &CharacterDialogueProfile::characterName)
        .field("expressionAnimatorControllers", &CharacterDialogueProfile::expressionAnimatorControllers)
        .field("enterCharacterClipId", &CharacterDialogueProfile::enterCharacterClipId);
    // textBoxShownPos has no entry, since onStart takes it from the container and would overwrite
    // a value from data. Runtime state such as isOpen is not registered either. The cast on Open
    // selects the overload without arguments, because the bare name is ambiguous.
    registry.component<NPCDialogue>("NPCDialogue")
        .field("characterDialogueProfile", &NPCDialogue::characterDialogueProfile)
        .field("dialogueStrings", &NPCDialogue::dialogueStrings)
        .field("characterNameText", &NPCDialogue::characterNameText)
        .field("dialogueText", &NPCDialogue::dialogueText)
        .field("mainBoxContainer", &NPCDialogue::mainBoxContainer)
        .field("textBoxSpriteRenderer", &NPCDialogue::textBoxSpriteRenderer)
        .field("speakerSpriteRenderer", &NPCDialogue::speakerSpriteRenderer)
        .field("textBoxHiddenPos", &NPCDialogue::textBoxHiddenPos)
        .field("textBoxShownScale", &NPCDialogue::textBoxShownScale)
        .field("textBoxHiddenScale", &NPCDialogue::textBoxHiddenScale)
        .field("talkIcon", &NPCDialogue::talkIcon)
        .field("continueMark", &NPCDialogue::continueMark)
        .field("timeline", &NPCDialogue::timeline)
        .method("Open", static_cast<void (NPCDialogue::*)()>(&NPCDialogue::Open))
        .method("Close", &NPCDialogue::Close);
    registry.component<DialogueController>("DialogueController")
        .field("playOnStart", &DialogueController::playOnStart)
        .field("dialogueBits", &DialogueController::dialogueBits)
        .method("StopConversation", &DialogueController::StopConversation);
    // Both protagonists' animations and profiles come from data, as which pair the guide needs
    // depends on the player's choice.
    registry.component<GuideCharacter>("GuideCharacter")
        .field("animator", &GuideCharacter::animator)
        .field("maleAnimatorController", &GuideCharacter::maleAnimatorController)
        .field("femaleAnimatorOverrideController", &GuideCharacter::femaleAnimatorOverrideController)
        .field("npcDialogue", &GuideCharacter::npcDialogue)
        .field("maleProfile", &GuideCharacter::maleProfile)
        .field("femaleProfile", &GuideCharacter::femaleProfile);
}

} // namespace game
