#pragma once
// A sound ready to play: mono samples in [-1, 1] at the engine's one sample rate.
#include <future>
#include <memory>
#include <vector>

namespace engine {

constexpr int audioSampleRate = 44100;

struct Sound {
    std::vector<float> samples;
    double seconds() const { return double(samples.size()) / audioSampleRate; }
};

// A sound that may still be being made on another thread.
using SoundSoon = std::shared_future<std::shared_ptr<const Sound>>;

// A SoundSoon that already holds its sound (or none).
inline SoundSoon soundNow(std::shared_ptr<const Sound> sound) {
    std::promise<std::shared_ptr<const Sound>> made;
    made.set_value(std::move(sound));
    return made.get_future().share();
}

} // namespace engine
