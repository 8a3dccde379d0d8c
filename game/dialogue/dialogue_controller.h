#pragma once
// Plays a scripted conversation: each turn opens its speaker's bubble with the turn's paragraphs and waits
// until that bubble has closed. Cutscene rooms play their conversations through it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/dialogue/dialogue_bit.h"

#include <vector>

namespace game {

class DialogueController : public engine::Component {
  public:
    inline static engine::Ref<DialogueController> Instance; // set on creation

    bool playOnStart = false;
    std::vector<DialogueBit> dialogueBits;

    // Runtime state.
    bool conversationInProgress = false;
    engine::RoutineHandle conversation_cr;

    void StartDialogue(const std::vector<DialogueBit>& _dialogue);
    bool ConversationIsInProgress() const { return conversationInProgress; }
    // Stops the running conversation; a bubble that is open stays open.
    void StopConversation();
    engine::Routine Conversation();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
