#pragma once
// The synthesizer that makes every sound of the game from a few numbers: an oscillator with an
// envelope, a pitch slide, vibrato and a filter. Effects stack such tones; music plays them as notes.
#include "engine/audio/sound.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class Waveform { Square, Triangle, Saw, Sine, Noise };

// Level over time: rises over `attack`, falls to `sustain` over `decay`, stays while the note is held,
// then fades out over `release`. Times in seconds, levels 0..1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.08f;
};

// Pitch wobble: `depth` semitones each way, `rate` times a second, starting `delay` seconds in.
struct Vibrato {
    float depth = 0;
    float rate = 6;
    float delay = 0;
};

enum class FilterKind { None, LowPass, HighPass, BandPass };

// A resonant filter whose cutoff can sweep (exponentially) to `cutoffEnd` over the tone.
struct Filter {
    FilterKind kind = FilterKind::None;
    float cutoff = 2000; // Hz
    float cutoffEnd = 0; // Hz; 0 keeps the cutoff still
    float resonance = 0; // 0..1
};

struct Tone {
    Waveform wave = Waveform::Square;
    float duty = 0.5f;      // square: share of the cycle spent high
    float frequency = 440;  // Hz; for noise, how often a new random value is drawn
    float frequencyEnd = 0; // Hz; 0 keeps the pitch still, otherwise an exponential slide to it
    float slideTime = 0;    // seconds the slide takes; 0 spreads it over the whole tone
    Envelope envelope;
    Vibrato vibrato;
    Filter filter;
    float volume = 1;
    std::uint32_t seed = 1; // noise sequence
};

// Adds one tone into `out` from sample `offset` on, the key held for `gateSeconds` then released.
// `frequency` replaces the tone's own (music notes); a slide keeps its ratio. Grows `out` to fit.
void addTone(const Tone& tone, float frequency, float gateSeconds, std::vector<float>& out,
             std::size_t offset = 0);

// Samples that `addTone` writes for that gate.
std::size_t toneLength(const Tone& tone, float gateSeconds);

} // namespace engine
