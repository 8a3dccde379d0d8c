/*
 * Runs a conversation as one routine that opens a bubble, sleeps until it closes and goes on to
 * the next turn. The routine starts from onStart or StartDialogue, and both leave its handle in
 * conversation_cr for StopConversation. The turns come from dialogueBits, and
 * conversationInProgress is true from the routine's first step until it finishes or is stopped.
 */
#include "game/dialogue/dialogue_controller.h"

#include "engine/content/run_state.h"
#include "engine/core/log.h"
#include "game/dialogue/npc_dialogue.h"

namespace game {

void DialogueController::onCreate() {
    Instance = engine::Ref<DialogueController>(this);
}

void DialogueController::onStart() {
    if (playOnStart) conversation_cr = startRoutine(Conversation());
}

void DialogueController::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            state["dialogue"]["conversationInProgress"] = conversationInProgress;
            state["dialogue"]["anyBubbleOpen"] = NPCDialogue::IsOpen();
        },
        this);
}

void DialogueController::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void DialogueController::StartDialogue(const std::vector<DialogueBit>& _dialogue) {
    dialogueBits = _dialogue;
    conversation_cr = startRoutine(Conversation());
}

void DialogueController::StopConversation() {
    conversation_cr.stop();
    // A stopped routine never reaches its own last line, so the flag is cleared here.
    conversationInProgress = false;
}

engine::Routine DialogueController::Conversation() {
    conversationInProgress = true;
    // StartDialogue can replace dialogueBits while this routine is waiting; the copy keeps the
    // loop's index and turns valid.
    const std::vector<DialogueBit> turns = dialogueBits;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        engine::GameObject* speaker = turns[i].npcDialogue.get();
        NPCDialogue* bubble = speaker ? speaker->getComponent<NPCDialogue>() : nullptr;
        if (!bubble) {
            engine::log::error(gameObject().name + ": DialogueController: turn " + std::to_string(i) +
                               " has no speech bubble; skipping it");
            continue;
        }
        bubble->Open(turns[i].speechStrings);
        // A named wait: this compiler destroys captures of a temporary awaited lambda twice.
        auto whileOpen =
            engine::waitWhile([open = engine::Ref<NPCDialogue>(bubble)] { return open && open->isOpen; });
        // An empty reference also ends the wait, so losing the bubble moves the conversation on
        // instead of hanging it.
        co_await whileOpen;
    }
    conversationInProgress = false;
}

} // namespace game
