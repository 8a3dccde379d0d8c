#pragma once
// Plays a recorded run: its level, entered as the run entered it (protagonist, sword, pending room,
// assists and the frame loop's clock), fed the run's input frame by frame with the run's frame deltas.
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "game/replays/replay.h"

#include <string>

namespace engine {
class InputSystem;
}

namespace app {

class Playback {
  public:
    explicit Playback(game::Replay replay) : replay_(std::move(replay)) {}
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    const game::Replay& replay() const { return replay_; }
    // Everything the level must find before it loads. False (after logging why) when the recorded input
    // does not read as a script.
    bool prepare(engine::Engine& engine, engine::InputSystem& input, const std::string& fileName);
    // The next recorded frame; past the last one, frames of the last delta.
    void runFrame(engine::Engine& engine);
    bool finished() const { return next_ >= replay_.frames; }
    long nextFrame() const { return next_; }

  private:
    game::Replay replay_;
    long next_ = 0;
    engine::InputSystem* input_ = nullptr;
    engine::ListenerId pauses_ = 0;
};

} // namespace app
