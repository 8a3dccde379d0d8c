#pragma once
// A speech bubble: it opens with a short movement, types its paragraphs out one character at a time with
// a tick, completes the paragraph or goes to the next on the attack action or a touch, and closes after
// the last. The player hub listens to OnToggleDialogue to switch its input off while one is open.
#include "engine/content/references.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/dialogue/character_dialogue_profile.h"
#include "game/foundation/loop_holder.h"
#include "game/foundation/shared_events.h"
#include "game/foundation/talker.h"

#include <string>
#include <vector>

namespace game {

class NPCDialogue : public Talker {
  public:
    // Raised with true when a bubble opens, false when it closes.
    inline static engine::Event<bool>& OnToggleDialogue = DialogueEvents::OnToggleDialogue;
    // Seconds between two typed characters.
    static constexpr float timeBetweenCharacters = 0.05f;
    static constexpr float scaleSeconds = 0.1f;
    static constexpr float moveSeconds = 0.5f;

    engine::RecordRef<CharacterDialogueProfile> characterDialogueProfile;
    std::vector<std::string> dialogueStrings;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> dialogueText;
    engine::Ref<engine::GameObject> mainBoxContainer;
    engine::Ref<engine::SpriteRenderer> textBoxSpriteRenderer; // art only
    engine::Ref<engine::SpriteRenderer> speakerSpriteRenderer; // art only
    engine::Vec3 textBoxShownPos{0, 0, 0}; // taken from the container before the first frame
    engine::Vec3 textBoxHiddenPos{0, 0, 0};
    engine::Vec3 textBoxShownScale{1, 1, 1};
    engine::Vec3 textBoxHiddenScale{0, 0, 0};
    engine::Ref<engine::GameObject> talkIcon; // optional
    // Shown once the paragraph is complete: the player may go on.
    engine::Ref<engine::GameObject> continueMark; // optional
    engine::Ref<LoopHolder> timeline;             // optional: a cutscene looping while this bubble talks

    // Runtime state.
    std::string textToDisplay;
    bool isOpen = false;
    bool isToggling = false;
    bool paragraphIsComplete = false;
    bool buttonPressed = false;
    int currentTextIndex = 0;
    inline static bool isOpen_static = false;

    void Open() override;
    void Open(const std::vector<std::string>& _dialogueStrings);
    void Close();
    void ToggleTalkIcon(bool _value) override;
    static bool IsOpen() { return isOpen_static; }
    void SetCharacterDialogueProfile(engine::RecordRef<CharacterDialogueProfile> _cdp);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

  private:
    void ToggleBox(bool _value);
    void ToggleBoxImmediately(bool _value);
    engine::Routine WriteText();
    void CompleteParagraph();
    void ListenButtonPressed() { buttonPressed = true; }
    void StopToggleBox();
    void StopWriteText() { writeText_cr.stop(); }
    void SetContinueMark(bool _value);
    bool FirstTouchBegan() const;

    engine::RoutineHandle writeText_cr;
    engine::TweenHandle scaleTween_;
    engine::TweenHandle moveTween_;
    engine::ListenerId attackListener_ = 0;
    engine::ListenerId pauseListener_ = 0;
    engine::ListenerId stateWriter_ = 0;
    bool gamePaused_ = false; // followed through the pause event: the pause manager lives above us
};

} // namespace game
