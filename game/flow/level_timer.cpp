/*
 * Accumulates scaled frame time in a coroutine and turns the running total into three label
 * strings, which go to the HUD texts and, while the component is enabled, into the run state.
 * StartTimer launches the coroutine, the pause methods only flip a flag it reads, and clearing the
 * level stops it before the total is saved and announced.
 */
#include "game/flow/level_timer.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/foundation/shared_events.h"
#include "game/persistence/assists.h"

#include <cmath>
#include <cstdio>

namespace game {

std::array<std::string, 3> ClockLabels(float seconds) {
    // Rounding comes before splitting so the three parts agree: 59.9996 s becomes 60000 ms and
    // reads 00, 01, 00. Hours wrap at 24, so 25 hours read 01.
    const long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long parts[3] = {ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60};
    std::array<std::string, 3> out;
    for (int i = 0; i < 3; ++i) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02lld", parts[i]);
        out[i] = buf;
    }
    return out;
}

void LevelTimer::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            state["levelTimer"] = {{"timeElapsed", timeElapsed}, {"labels", labels_}};
        },
        this);
}

void LevelTimer::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void LevelTimer::StartTimer() {
    timer_cr = startRoutine(Timer());
}

engine::Routine LevelTimer::Timer() {
    co_await engine::endOfFrame();
    while (true) {
        // Pausing skips only the addition; the loop keeps running and rewriting the labels, so
        // resuming needs no new coroutine.
        if (!pauseTimer) timeElapsed += engine::gameTime().frameDelta;
        labels_ = ClockLabels(timeElapsed);
        const engine::Ref<engine::Text>* shown[] = {&timerText, &timerTextMin, &timerTextSec};
        for (std::size_t i = 0; i < 3; ++i)
            if (engine::Text* label = shown[i]->get()) label->text = labels_[i];
        co_await engine::endOfFrame();
    }
}

void LevelTimer::PauseTimer() {
    engine::log::message("Me woa pausar");
    pauseTimer = true;
}

void LevelTimer::ReanudeTimer() {
    engine::log::message("Me woa despausar");
    pauseTimer = false;
}

void LevelTimer::StopTimer() {
    timer_cr.stop();
}

void LevelTimer::SaveClearedLevel() {
    StopTimer();
    const std::string& scene = engine().activeSceneName();
    const bool best = SaveLoadManager::SaveClear(scene, timeElapsed, Assists::RunIsAssisted());
    // Raised after the save, because listeners also receive its result.
    FlowEvents::OnLevelCleared.raise(timeElapsed, best);
}

bool LevelTimer::DeleteTimesForThisLevel(const std::string& _sceneName) {
    const bool right = clearPassword == clearPasswordSetting;
    if (right) {
        SaveLoadManager::DeleteTimesForLevel(_sceneName);
        engine::log::message("Times deleted for " + _sceneName);
    } else {
        engine::log::message("Wrong password. Did you really mean to clear this level's times?");
    }
    // Emptied after a wrong password too, so another attempt needs it typed again.
    clearPassword.clear();
    return right;
}

void LevelTimer::TestSaveClearedLevel(const std::string& _sceneName) const {
    SaveLoadManager::SaveLevelTime(_sceneName, timeToSave);
}

} // namespace game
