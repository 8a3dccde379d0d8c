#pragma once
// The level clock: how long the player takes to clear the level, shown as hours, minutes and seconds
// while the level is played, and stored among the level's best times when it is cleared.
//
// It lives on the flow controller's object; the flow controller starts it before the level's first frame
// and the level-end trigger calls SaveClearedLevel. Room changes, fades, deaths and conversations never
// stop it; a time scale of 0 freezes it, as it counts scaled time.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "game/persistence/save_load_manager.h"

#include <array>
#include <string>

namespace game {

// Hours (00-23), minutes and seconds of a duration rounded to the millisecond, two digits each.
std::array<std::string, 3> ClockLabels(float seconds);

class LevelTimer : public engine::Component {
  public:
    float timeElapsed = 0; // never reset within a scene: a new visit loads the scene again
    bool pauseTimer = false;
    // The time the designer's TestSaveClearedLevel command stores.
    float timeToSave = 0;
    // Typed by the designer right before DeleteTimesForThisLevel and emptied by it; scenes ship it empty.
    std::string clearPassword;
    // The clear password setting that typed passwords must match. Never logged or shown.
    std::string clearPasswordSetting = SaveLoadManager::defaultClearPassword;

    void StartTimer();
    void PauseTimer();
    void ReanudeTimer();
    void StopTimer();
    // Stops the clock, marks the active scene's level cleared and stores its time.
    void SaveClearedLevel();

    // Designer commands on the level of that scene (umbral tool ...).
    // True when the typed password was right and the times are gone.
    bool DeleteTimesForThisLevel(const std::string& _sceneName);
    void TestSaveClearedLevel(const std::string& _sceneName) const;

    // The HUD's hours, minutes and seconds labels; a label not set is skipped.
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> timerTextMin;
    engine::Ref<engine::Text> timerTextSec;

    // What the three labels show (rewritten at the end of every frame while running).
    const std::array<std::string, 3>& labels() const { return labels_; }

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine Timer();

    engine::RoutineHandle timer_cr;
    std::array<std::string, 3> labels_ = ClockLabels(0);
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
