/*
 * Gives the audio tests a loudness, a pitch and a conversion from seconds to samples, with ranges
 * that include from and exclude to.
 */
#pragma once
// Measurements on mixed or synthesized samples.
#include "engine/audio/sound.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace test {

inline double rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    // An empty range counts as silence and avoids a division by zero.
    if (from >= to) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

// Pitch estimated from the rate of upward zero crossings.
inline double pitch(const std::vector<float>& s, std::size_t from, std::size_t to) {
    to = std::min(to, s.size());
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    // Crossings per second: 88 within 0.1 s make 880 Hz.
    return crossings / (double(to - from) / engine::audioSampleRate);
}

inline std::size_t samplesFor(double seconds) {
    return std::size_t(seconds * engine::audioSampleRate);
}

} // namespace test
