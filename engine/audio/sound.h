#pragma once
// A sound ready to play: mono samples in [-1, 1] at the engine's one sample rate.
#include <vector>

namespace engine {

constexpr int audioSampleRate = 44100;

struct Sound {
    std::vector<float> samples;
    double seconds() const { return double(samples.size()) / audioSampleRate; }
};

} // namespace engine
