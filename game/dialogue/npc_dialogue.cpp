/*
 * Runs a speech bubble from opening to closing. Open hooks the attack action and moves the box in;
 * when the move ends, WriteText types textToDisplay, and CompleteParagraph marks it finished. From
 * then on onUpdate turns a press or touch into one step: finish the typing, load the next
 * paragraph, or Close. isToggling and paragraphIsComplete decide what a press means, so code that
 * starts or ends a phase has to keep them current.
 */
#include "game/dialogue/npc_dialogue.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/input_manager.h"

namespace game {
namespace {

// The length in bytes of the UTF-8 character that starts with this byte; a stray byte counts as one.
std::size_t characterLength(unsigned char lead) {
    // Tested from the highest range down: a lead byte of 0xE2 also passes the 0xC0 test, but must
    // give 3, not 2.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

void NPCDialogue::onCreate() {
    isOpen_static = false;
}

void NPCDialogue::onEnable() {
    pauseListener_ = PauseEvents::OnPause.add([this](bool paused) { gamePaused_ = paused; }, this);
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            engine::Json bubble = {{"isOpen", isOpen},
                                   {"paragraph", currentTextIndex},
                                   {"paragraphIsComplete", paragraphIsComplete},
                                   {"shown", dialogueText ? dialogueText->text : std::string()}};
            // Entries are keyed by object name, so bubbles need distinct names to be told apart in
            // the state.
            state["dialogue"]["bubbles"][gameObject().name] = std::move(bubble);
        },
        this);
}

void NPCDialogue::onDisable() {
    PauseEvents::OnPause.remove(pauseListener_);
    engine::runStateWriters().remove(stateWriter_);
    InputManager::Attack.remove(attackListener_);
    attackListener_ = 0;
}

void NPCDialogue::onStart() {
    // Read before the box is hidden, since hiding moves it to textBoxHiddenPos and the authored
    // place would be lost.
    if (engine::GameObject* box = mainBoxContainer.get()) textBoxShownPos = box->transform().localPosition();
    ToggleBoxImmediately(false);
    SetContinueMark(false);
    if (talkIcon) talkIcon->setActive(false);
}

void NPCDialogue::Open() {
    if (dialogueStrings.empty()) {
        engine::log::error(gameObject().name + ": NPCDialogue: no paragraphs to say");
        return;
    }
    // Has to come before isOpen is set, because ToggleTalkIcon ignores calls while the bubble is
    // open.
    ToggleTalkIcon(false);
    currentTextIndex = 0;
    // Dropping the old listener first keeps a second Open on an open bubble from registering the
    // action twice.
    InputManager::Attack.remove(attackListener_);
    attackListener_ = InputManager::Attack.add([this] { ListenButtonPressed(); }, this);
    if (characterNameText && characterDialogueProfile)
        characterNameText->text = characterDialogueProfile->GetCharacterName();
    textToDisplay = dialogueStrings[0];
    ToggleBox(true);
    AudioManager::PlaySFX(ClipId::DialogueContinue);
    isOpen = true;
    isOpen_static = true;
    paragraphIsComplete = false;
    OnToggleDialogue.raise(true);
}

void NPCDialogue::Open(const std::vector<std::string>& _dialogueStrings) {
    dialogueStrings = _dialogueStrings;
    Open();
}

void NPCDialogue::Close() {
    InputManager::Attack.remove(attackListener_);
    attackListener_ = 0;
    StopWriteText();
    if (dialogueText) dialogueText->setEnabled(false);
    SetContinueMark(false);
    ToggleBox(false);
    isOpen = false;
    isOpen_static = false;
    if (timeline) timeline->SetisLooping(false);
    OnToggleDialogue.raise(false);
}

void NPCDialogue::ToggleTalkIcon(bool _value) {
    if (isOpen || isToggling || !talkIcon) return;
    talkIcon->setActive(_value);
}

void NPCDialogue::SetCharacterDialogueProfile(engine::RecordRef<CharacterDialogueProfile> _cdp) {
    characterDialogueProfile = std::move(_cdp);
}

void NPCDialogue::StopToggleBox() {
    scaleTween_.kill();
    moveTween_.kill();
}

void NPCDialogue::ToggleBox(bool _value) {
    isToggling = false;
    StopToggleBox();
    engine::GameObject* box = mainBoxContainer.get();
    // Without a box there is no movement to wait for, so typing starts at once and isToggling
    // stays false, which lets onUpdate take presses.
    if (!box) {
        engine::log::error(gameObject().name + ": NPCDialogue: mainBoxContainer is not set");
        if (_value) writeText_cr = startRoutine(WriteText());
        return;
    }
    auto& tw = engine::tweens(engine());
    scaleTween_ = tw.scale(box->transform(), _value ? textBoxShownScale : textBoxHiddenScale, scaleSeconds);
    isToggling = true;
    engine::Ref<NPCDialogue> self(this);
    // The move lasts 0.5 s against 0.1 s for the scale, so its completion is what ends the toggle
    // and, on opening, starts the typing. The callback goes through a Ref because the bubble may
    // be gone by then.
    moveTween_ = tw.moveLocal(box->transform(), _value ? textBoxShownPos : textBoxHiddenPos, moveSeconds)
                     .onComplete([self, _value] {
                         if (!self) return;
                         self->isToggling = false;
                         if (_value) self->writeText_cr = self->startRoutine(self->WriteText());
                     });
}

void NPCDialogue::ToggleBoxImmediately(bool _value) {
    engine::GameObject* box = mainBoxContainer.get();
    if (!box) return;
    box->transform().setLocalScale(_value ? textBoxShownScale : textBoxHiddenScale);
    box->transform().setLocalPosition(_value ? textBoxShownPos : textBoxHiddenPos);
}

engine::Routine NPCDialogue::WriteText() {
    engine::Text* label = dialogueText.get();
    if (label) {
        label->text.clear();
        label->setEnabled(true);
    }
    paragraphIsComplete = false;
    SetContinueMark(false);
    // The loop walks its own copy, so a change to textToDisplay during a wait cannot shift the
    // text under the index.
    const std::string paragraph = textToDisplay;
    for (std::size_t i = 0; i < paragraph.size();) {
        // Whole characters are appended, never half of one: "¡A" is three bytes and takes two
        // steps, of 2 bytes and then 1. The min keeps a character cut off at the end of the string
        // from reaching past it.
        const std::size_t n =
            std::min(characterLength(static_cast<unsigned char>(paragraph[i])), paragraph.size() - i);
        if (label) label->text.append(paragraph, i, n);
        if (paragraph[i] != ' ' && paragraph[i] != '\n') AudioManager::PlaySFX(ClipId::DialogueContinue);
        i += n;
        co_await engine::waitSeconds(timeBetweenCharacters);
    }
    CompleteParagraph();
}

void NPCDialogue::CompleteParagraph() {
    // Reached both when typing runs out and when a press cuts it short. The routine is stopped
    // before the full text is set, so it cannot append more characters after it.
    StopWriteText();
    if (engine::Text* label = dialogueText.get()) label->text = textToDisplay;
    paragraphIsComplete = true;
    SetContinueMark(true);
}

void NPCDialogue::SetContinueMark(bool _value) {
    if (continueMark) continueMark->setActive(_value);
}

bool NPCDialogue::FirstTouchBegan() const {
    const auto* in = engine().system<engine::InputSystem>();
    return in && in->firstTouchPhase() == engine::TouchPhase::Began;
}

void NPCDialogue::onUpdate() {
    if (gamePaused_) {
        // A press made during the pause is thrown away, so it does not advance the dialogue when
        // the game resumes.
        buttonPressed = false;
        return;
    }
    if (!isOpen || isToggling || !(FirstTouchBegan() || buttonPressed)) return;
    engine::log::message("Continuing dialogue");
    buttonPressed = false;
    // With three paragraphs, presses on complete ones move the index 0, 1, 2; at 2 the test 3 < 3
    // fails and the bubble closes. A press during typing leaves the index alone.
    if (!paragraphIsComplete) {
        CompleteParagraph();
    } else if (currentTextIndex + 1 < static_cast<int>(dialogueStrings.size())) {
        ++currentTextIndex;
        textToDisplay = dialogueStrings[static_cast<std::size_t>(currentTextIndex)];
        writeText_cr = startRoutine(WriteText());
    } else {
        Close();
    }
}

} // namespace game
