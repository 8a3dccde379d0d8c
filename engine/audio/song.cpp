#include "engine/audio/song.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {

int Song::steps() const {
    int longest = 0;
    for (const Channel& c : channels)
        longest = std::max(longest, c.steps);
    return longest;
}

double Song::stepSeconds() const {
    return 60.0 / tempo / stepsPerBeat;
}

std::optional<float> noteFrequency(std::string_view name) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = semitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') semitone += name[i++] == '#' ? 1 : -1;
    int octave = 0;
    auto [end, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (ec != std::errc() || end != name.data() + name.size() || i == name.size() || octave < 0 || octave > 9)
        return std::nullopt;
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::exp2(float(midi - 69) / 12.0f);
}

namespace {

// Adds `in` into the loop `out` from `start` on, wrapping past the end to the beginning.
void addLooped(std::vector<float>& out, std::size_t start, const std::vector<float>& in, float gain) {
    std::size_t i = 0;
    while (i < in.size()) {
        const std::size_t at = (start + i) % out.size();
        const std::size_t n = std::min(in.size() - i, out.size() - at);
        for (std::size_t k = 0; k < n; ++k)
            out[at + k] += in[i + k] * gain;
        i += n;
    }
}

} // namespace

Sound synthesize(const Song& song) {
    const int steps = song.steps();
    const double stepSamples = song.stepSeconds() * audioSampleRate;
    const auto length = static_cast<std::size_t>(std::llround(steps * stepSamples));
    Sound out;
    out.samples.assign(length, 0.0f);
    if (length == 0) return out;

    // A note that repeats (same instrument, pitch and length) is synthesized once and added wherever it
    // plays, one note at a time in the order they first sound: besides the song, only one note's samples
    // are held at once.
    struct Plays {
        const Instrument* instrument;
        float pitch;
        int steps;
        std::vector<std::pair<std::size_t, float>> at; // first sample, gain
    };
    std::vector<Plays> notes;
    std::map<std::tuple<const Instrument*, float, int>, std::size_t> index;
    for (const Channel& channel : song.channels) {
        auto found = song.instruments.find(channel.instrument);
        if (found == song.instruments.end() || channel.steps == 0) continue;
        const Instrument& instrument = found->second;
        const float gain = channel.volume * song.volume;
        for (int repeat = 0; repeat * channel.steps < steps; ++repeat) {
            for (const Note& note : channel.notes) {
                const int step = repeat * channel.steps + note.step;
                if (step >= steps) break;
                const float pitch = note.frequency > 0 ? note.frequency : instrument.tone.frequency;
                auto [it, added] = index.try_emplace({&instrument, pitch, note.steps}, notes.size());
                if (added) notes.push_back({&instrument, pitch, note.steps, {}});
                notes[it->second].at.emplace_back(std::size_t(std::llround(step * stepSamples)), gain);
            }
        }
    }
    std::vector<float> samples;
    for (const Plays& p : notes) {
        samples.clear();
        addTone(p.instrument->tone, p.pitch, float(p.steps * song.stepSeconds() * p.instrument->gate),
                samples);
        for (const auto& [start, gain] : p.at)
            addLooped(out.samples, start, samples, gain);
    }
    return out;
}

} // namespace engine
