/*
 * Flips one paused flag and brings time scale, panel, button, music volume and OnPause listeners
 * into line with it. The pause action, a lost focus and a refused exit all go through TogglePause,
 * so these never change separately. Leaving the level is handed to the flow controller when there
 * is one, otherwise the stage select is loaded directly.
 */
#include "game/flow/pause_manager.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/audio/audio_manager.h"
#include "game/flow/flow_controller.h"
#include "game/foundation/input_manager.h"
#include "game/persistence/assists.h"

namespace game {
namespace {
constexpr float pausedMusicVolume = 0.25f;
}

void PauseManager::onCreate() {
    Instance = this;
}

void PauseManager::onEnable() {
    pauseAction_ = InputManager::Pause.add([this] { TogglePause(); }, this);
    stateWriter_ =
        engine::runStateWriters().add([this](engine::Json& state) { state["paused"] = isPaused; }, this);
}

void PauseManager::onDisable() {
    InputManager::Pause.remove(pauseAction_);
    engine::runStateWriters().remove(stateWriter_);
}

void PauseManager::onStart() {
    if (pausePanel) pausePanel->setActive(false);
}

void PauseManager::TogglePause() {
    isPaused = !isPaused;
    // Resuming returns to the stored assist time scale, not to 1, so a slowed game stays slowed
    // after a pause.
    engine().setTimeScale(isPaused ? 0.f : Assists::Stored().timeScale());
    OnPause.raise(isPaused);
    if (pausePanel) pausePanel->setActive(isPaused);
    if (pauseButton) pauseButton->setActive(!isPaused);
    AudioManager::PlaySFX(ClipId::DialogueAppear);
    if (isPaused)
        AudioManager::SetMusicVolume(pausedMusicVolume);
    else
        AudioManager::ResetMusicVolume();
    engine::log::message(isPaused ? "Pause" : "Resume");
}

void PauseManager::ExitLevel() {
    // Only the time scale changes here; isPaused keeps its value, which lets ExitRefused tell that
    // a paused game must be resumed.
    engine().setTimeScale(1);
    if (FlowController* flow = FlowController::Instance.get()) {
        flow->ExitLevel();
    } else if (!engine().loadScene(FlowController::stageSelectScene)) {
        ExitRefused();
    }
    AudioManager::PlaySFX(ClipId::DialogueAppear);
}

bool PauseManager::PauseIfRunning() {
    PauseManager* pause = Instance.get();
    if (!pause || pause->isPaused) return false;
    pause->TogglePause();
    return true;
}

void PauseManager::ExitRefused() {
    engine::log::error("Leaving the level was refused: the level goes on");
    // A full toggle also restores the assist time scale, panel and music.
    if (PauseManager* pause = Instance.get(); pause && pause->isPaused) pause->TogglePause();
}

} // namespace game
