#pragma once
// Plays a cutscene track laid out in scene data: objects switched on for a span of time, and signals
// that call operations when the playhead passes them.
//
//   {"type": "TimelinePlayer", "duration": 12, "playOnEnable": true,
//    "activations": [{"target": "Bubble", "start": 1, "end": 4}],
//    "signals": [{"time": 6, "calls": [{"object": "Cut", "component": "TimelineController",
//                                       "method": "LoopTrack", "arg": 2}]}]}
//
// A signal fires once each time the playhead passes it going forward, so it fires again after a jump
// back. A jump made from inside a signal ends that frame's pass: later signals wait for the next frame.
#include "engine/content/authored_event.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <vector>

namespace engine {

struct ActivationClip {
    Ref<GameObject> target;
    float start = 0;
    float end = 1;
};

struct TimelineSignal {
    float time = 0;
    AuthoredEvent calls;
};

enum class TimelineWrap { Hold = 0, Loop = 1, None = 2 };

class TimelinePlayer : public Component {
  public:
    float duration = 1;
    bool playOnEnable = false;
    TimelineWrap wrap = TimelineWrap::Hold; // at the end: stay on the last moment, start over, or stop
    std::vector<ActivationClip> activations;
    std::vector<TimelineSignal> signals;

    void onEnable() override;
    void onUpdate() override;

    void Play();
    void Pause();
    void Stop(); // back to the start, not playing
    bool playing() const { return playing_; }
    double time() const { return time_; }
    // Jumps; signals between the old and new time are not fired.
    void setTime(double t);

  private:
    void applyActivations();
    void passSignals(double from, double to);

    double time_ = 0;
    bool playing_ = false;
    bool jumped_ = false;
};

} // namespace engine
