/*
 * A tap on a portrait ends in SelectCharacter, which stores the sex in Player, swaps the animator
 * triggers, fills the description and enables the start button, then asks Proceeds whether to go
 * on. That path and LoadScene both start WaitToLoadScene, and loadingScene keeps them from
 * starting it twice. In double-tap mode, tapCount, lastTappedIndex and the timer behind
 * waitToResetTaps_cr together decide what counts as a second tap.
 */
#include "game/ui/character_select.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/global_values.h"
#include "game/player/player.h"

#include <algorithm>

namespace game {
namespace {

// Lists come from the scene: a missing entry is reported and left out rather than read past the end.
template <class T> const T* entry(const std::vector<T>& list, int index, const char* field) {
    if (index >= 0 && std::size_t(index) < list.size()) return &list[std::size_t(index)];
    engine::log::error("CharacterSelect." + std::string(field) + " has no entry " + std::to_string(index));
    return nullptr;
}

// An entry that exists but holds an empty reference also gives null, without a log line, so
// callers test the result before use.
engine::Animator* animatorAt(const std::vector<engine::Ref<engine::Animator>>& list, int index,
                             const char* field) {
    const engine::Ref<engine::Animator>* a = entry(list, index, field);
    return a ? a->get() : nullptr;
}

} // namespace

void CharacterSelect::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            state["characterSelect"] = {{"sex", int(Player::GetSex())},
                                        {"lastTappedIndex", lastTappedIndex},
                                        {"tapCount", tapCount},
                                        {"loadingScene", loadingScene},
                                        {"startInteractable", startButton && startButton->interactable}};
        },
        this);
}

void CharacterSelect::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

// Nothing is chosen yet when the scene starts, so the button waits for the first valid
// SelectCharacter.
void CharacterSelect::onStart() {
    if (startButton) startButton->interactable = false;
}

void CharacterSelect::SelectCharacter(int _characterIndex) {
    if (_characterIndex != int(Sex::Male) && _characterIndex != int(Sex::Female)) {
        engine::log::error("CharacterSelect: there is no character " + std::to_string(_characterIndex));
        return;
    }
    Player::SetSex(static_cast<Sex>(_characterIndex));
    engine::Animator* portrait = animatorAt(characterAnimators, _characterIndex, "characterAnimators");
    engine::Animator* banner = animatorAt(bannerAnimators, _characterIndex, "bannerAnimators");
    // Animators about to be woken again are skipped, so a second tap on the same portrait doesn't
    // send them the static trigger just before the idle one.
    for (const auto& previous : previousAnimators)
        if (previous && previous.get() != portrait && previous.get() != banner)
            previous->SetTrigger(GlobalValues::static_trigger);
    if (const std::string* text = entry(descriptions, _characterIndex, "descriptions"))
        if (characterDescription) characterDescription->text = *text;
    previousAnimators.clear();
    for (engine::Animator* a : {portrait, banner})
        if (a) {
            a->SetTrigger(GlobalValues::idle_trigger);
            previousAnimators.push_back(a);
        }
    if (startButton) startButton->interactable = true;
    if (!Proceeds(_characterIndex)) return;
    if (!loadingScene) startRoutine(WaitToLoadScene());
}

// Counts the tap; false when double-tap confirmation still waits for the second one.
bool CharacterSelect::Proceeds(int _characterIndex) {
    if (!tapCharacterTwiceToContinue) return true;
    // First tap on portrait 1: lastTappedIndex goes from -1 to 1, tapCount is 1, result false.
    // Another tap within 0.5 s makes it 2 and gives true; later than that, the timer has set it to
    // 0, so the tap counts as 1 and waits again.
    if (_characterIndex != lastTappedIndex) {
        // The timer started for the other portrait would otherwise zero the new count early.
        StopWaitToResetTaps();
        lastTappedIndex = _characterIndex;
        tapCount = 1;
    } else if (++tapCount > 1) {
        return true;
    }
    AudioManager::PlaySFX(ClipId::DialogueContinue);
    waitToResetTaps_cr = startRoutine(WaitToResetTaps());
    return false;
}

// A second press while the scene change is under way would load it and sound twice.
void CharacterSelect::LoadScene() {
    if (!loadingScene) startRoutine(WaitToLoadScene());
}

engine::Routine CharacterSelect::WaitToLoadScene() {
    // Raised before the delay, so presses during that second start no further load.
    loadingScene = true;
    AudioManager::PlaySFX(ClipId::CharacterDialogue);
    co_await engine::waitSeconds(loadDelay);
    // A refused scene name (logged by the loader) leaves the choice open to another try.
    loadingScene = engine().loadScene(sceneToLoad);
}

engine::Routine CharacterSelect::WaitToResetTaps() {
    co_await engine::waitSeconds(maxTapInterval);
    ResetTaps();
}

void CharacterSelect::StopWaitToResetTaps() {
    waitToResetTaps_cr.stop();
}

} // namespace game
