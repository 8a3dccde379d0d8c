#pragma once
// Drives one cutscene track in a scene: it plays when something walks into this object's trigger, can
// hold a loop section while the player stays inside, and hands over to the next cutscene or scene when
// its signals say so.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/timeline_player.h"
#include "game/foundation/loop_holder.h"

#include <string>

namespace game {

class TimelineController : public LoopHolder {
  public:
    // How far a signal that lets the track run on moves it, past itself.
    static constexpr double stepPastSignal = 0.1;

    bool timelineEnd = false;
    engine::Ref<engine::TimelinePlayer> director;
    bool isLooping = true;
    float time = 0;          // LoopTrackPlus's loop point
    bool timeChange = false; // LoopTrackPlus has moved its loop point

    void TimelineEnd();
    void PlayTimeline();
    void PauseTimeline();
    void SetisLooping(bool loop) override { isLooping = loop; }
    void SetLoop(bool isOn) { isLooping = isOn; }
    void LoopTrack(float resetTime);
    void LoopTrackPlus(float resetTime);
    void EndScene(const std::string& scene);
    void NextCutscene(engine::GameObject* nextDir);

    void onEnable() override;
    void onDisable() override;
    void onTriggerBegin(const engine::Contact&) override;
    void onTriggerEnd(const engine::Contact&) override;

  private:
    void StepPastSignal();
    engine::ListenerId stateWriter_ = 0;
};

// An empty component some cutscene scenes carry; it does nothing.
class TimelineManager : public engine::Component {};

} // namespace game
