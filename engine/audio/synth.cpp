/*
 * Renders tones into a float buffer. addTone works out the length and the per-sample factors for
 * pitch and cutoff, then passes each sample through oscillator, filter, envelope and volume. The
 * result is added to what the buffer already holds, so tones can overlap. Oscillator and filter
 * state live only for one call, so the same arguments add the same samples.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float rate = float(audioSampleRate);
constexpr float pi = std::numbers::pi_v<float>;

// Level while the key is down, `t` seconds after it went down.
float heldLevel(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return 1 + (e.sustain - 1) * t / e.decay;
    return e.sustain;
}

// Zavalishin's state-variable filter: stays stable for any cutoff below half the sample rate.
class StateVariableFilter {
  public:
    // k_ is the damping: about 1.41 at resonance 0, falling to about 0.1 at 1, where the peak is
    // sharpest.
    explicit StateVariableFilter(const Filter& f)
        : kind_(f.kind), k_(1 / (0.707f + 9.3f * std::clamp(f.resonance, 0.0f, 1.0f))) {}

    // Must run before the first process call, since the coefficients start at zero. The clamp
    // keeps the tangent's argument below pi/2, where it would blow up. The filter's memory is
    // untouched, so the cutoff can move during a tone.
    void setCutoff(float hz) {
        const float g = std::tan(pi * std::clamp(hz, 10.0f, rate * 0.49f) / rate);
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    float process(float in) {
        const float v3 = in - ic2_;
        // v1 is the band-pass output and v2 the low-pass; the high-pass is what remains of the
        // input after both.
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (kind_) {
        case FilterKind::LowPass:
            return v2;
        case FilterKind::HighPass:
            return in - k_ * v1 - v2;
        case FilterKind::BandPass:
            return v1;
        case FilterKind::None:
            break;
        }
        return in;
    }

  private:
    FilterKind kind_;
    float k_;
    float a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

class Oscillator {
  public:
    // Xorshift never leaves zero, so seed 0 is replaced by 1 and gives the same noise as seed 1.
    Oscillator(Waveform wave, float duty, std::uint32_t seed)
        : wave_(wave), duty_(duty), noise_(seed ? seed : 1) {
        held_ = nextNoise();
    }

    // One sample, then moves on by `cycles` (frequency / sample rate).
    float next(float cycles) {
        float v = 0;
        switch (wave_) {
        case Waveform::Square:
            v = phase_ < duty_ ? 1.0f : -1.0f;
            break;
        case Waveform::Triangle:
            // Runs from -1 at phase 0 up to 1 at phase 0.5 and back.
            v = 1 - 4 * std::abs(phase_ - 0.5f);
            break;
        case Waveform::Saw:
            v = 2 * phase_ - 1;
            break;
        case Waveform::Sine:
            v = std::sin(2 * pi * phase_);
            break;
        case Waveform::Noise:
            v = held_;
            break;
        }
        phase_ += cycles;
        if (phase_ >= 1) {
            // Taking off the whole part handles steps longer than a cycle: 2.2 becomes 0.2. Noise
            // draws one new value per wrap, however many cycles were passed.
            phase_ -= std::floor(phase_);
            if (wave_ == Waveform::Noise) held_ = nextNoise();
        }
        return v;
    }

  private:
    float nextNoise() { // xorshift32: the same seed always gives the same noise
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        return float(noise_) / 2147483648.0f - 1.0f;
    }

    Waveform wave_;
    float duty_;
    float phase_ = 0;
    std::uint32_t noise_;
    float held_ = 0;
};

} // namespace

std::size_t toneLength(const Tone& tone, float gateSeconds) {
    return static_cast<std::size_t>(
        std::lround((std::max(gateSeconds, 0.0f) + tone.envelope.release) * rate));
}

void addTone(const Tone& tone, float frequency, float gateSeconds, std::vector<float>& out,
             std::size_t offset) {
    const std::size_t length = toneLength(tone, gateSeconds);
    if (out.size() < offset + length) out.resize(offset + length, 0.0f);
    const float gate = std::max(gateSeconds, 0.0f);
    const Envelope& env = tone.envelope;
    // The release starts from the level actually reached. A key let go halfway through the attack
    // fades from 0.5, not from the sustain level, which avoids a jump.
    const float releaseFrom = heldLevel(env, gate);

    // Exponential slides, applied as a constant factor per sample.
    float pitch = frequency;
    float pitchStep = 1;
    std::size_t slideSamples = 0;
    // Only the ratio of the tone's own frequencies matters: a 440 to 880 slide played at 220 ends
    // at 440. At least one slide sample is kept, so the exponent never divides by zero.
    if (tone.frequencyEnd > 0 && tone.frequency > 0) {
        const float slideSeconds = tone.slideTime > 0 ? tone.slideTime : float(length) / rate;
        slideSamples = std::max<std::size_t>(1, static_cast<std::size_t>(slideSeconds * rate));
        pitchStep = std::pow(tone.frequencyEnd / tone.frequency, 1.0f / float(slideSamples));
    }
    StateVariableFilter filter(tone.filter);
    float cutoff = tone.filter.cutoff;
    float cutoffStep = 1;
    if (tone.filter.cutoffEnd > 0)
        cutoffStep = std::pow(tone.filter.cutoffEnd / tone.filter.cutoff, 1.0f / float(length));
    filter.setCutoff(cutoff);

    Oscillator osc(tone.wave, tone.duty, tone.seed);
    const Vibrato& vib = tone.vibrato;
    // Wobble and sweep change slowly: working them out every few samples is as good and much cheaper.
    constexpr std::size_t controlEvery = 32;
    float wobble = 1;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = float(i) * (1 / rate);
        float f = pitch;
        if (vib.depth > 0 && t >= vib.delay) {
            // Twelve semitones double the frequency, hence depth / 12. If the delay ends between
            // two control samples, wobble stays 1 until the next multiple of 32.
            if (i % controlEvery == 0)
                wobble = std::exp2(vib.depth / 12 * std::sin(2 * pi * vib.rate * (t - vib.delay)));
            // Applied to the copy f, so the vibrato does not build up in the sliding pitch.
            f *= wobble;
        }
        float v = osc.next(f / rate);
        if (tone.filter.kind != FilterKind::None) {
            cutoff *= cutoffStep;
            if (cutoffStep != 1 && i % controlEvery == 0) filter.setCutoff(cutoff);
            v = filter.process(v);
        }
        // Halfway through the release the level is half of releaseFrom. A zero release gives
        // silence without dividing.
        const float level = t < gate          ? heldLevel(env, t)
                            : env.release > 0 ? releaseFrom * std::max(0.0f, 1 - (t - gate) / env.release)
                                              : 0.0f;
        out[offset + i] += v * level * tone.volume;
        if (i < slideSamples) pitch *= pitchStep;
    }
}

} // namespace engine
