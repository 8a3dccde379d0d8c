/*
 * Generates single tones and layered effects and measures their samples, so a change in the
 * synthesizer shows up as a wrong pitch, loudness or length. Most tests start from steady(),
 * change one property, render with make() and compare pitch or rms over a window of samples.
 * Windows stop a little short of the edges where the sound changes.
 */
#include "engine/audio/effect.h"
#include "engine/audio/synth.h"
#include "signal.h"

#include <gtest/gtest.h>

using namespace engine;
using test::pitch;
using test::rms;
using test::samplesFor;

namespace {

// An envelope of attack 0, decay 0, sustain 1 and release 0 keeps full level for the held time and
// adds no tail, so length and rms depend on the waveform alone.
Tone steady(Waveform wave, float hz) {
    Tone t;
    t.wave = wave;
    t.frequency = hz;
    t.envelope = {0, 0, 1, 0};
    return t;
}

// Passes the tone's own frequency as the note, so any slide keeps the start and end pitches set in
// the tone.
std::vector<float> make(const Tone& t, float seconds) {
    std::vector<float> out;
    addTone(t, t.frequency, seconds, out);
    return out;
}

} // namespace

TEST(Synth, EveryPeriodicWaveformSoundsAtItsFrequency) {
    for (Waveform w : {Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Sine}) {
        auto s = make(steady(w, 441), 1.0f);
        EXPECT_EQ(s.size(), samplesFor(1.0));
        EXPECT_NEAR(pitch(s, 0, s.size()), 441, 3) << int(w);
        // At full level a triangle or saw has an rms of 1/√3, about 0.58, a sine 0.71 and a square
        // 1, so 0.5 lies below them all.
        EXPECT_GT(rms(s), 0.5) << int(w);
    }
}

TEST(Synth, ToneFollowsItsEnvelope) {
    Tone t = steady(Waveform::Square, 200);
    t.envelope = {0.1f, 0.1f, 0.5f, 0.2f};
    auto s = make(t, 0.4f);
    ASSERT_EQ(s.size(), toneLength(t, 0.4f));
    // The 0.4 s hold includes attack and decay; the 0.2 s release comes after it, giving 0.6 s. A
    // square wave's rms equals its level, so the windows below read the envelope directly.
    EXPECT_EQ(s.size(), samplesFor(0.6));
    EXPECT_LT(rms(s, 0, samplesFor(0.02)), 0.15);                      // rising from silence
    EXPECT_NEAR(rms(s, samplesFor(0.09), samplesFor(0.11)), 1.0, 0.1); // the attack's peak
    EXPECT_NEAR(rms(s, samplesFor(0.25), samplesFor(0.4)), 0.5, 0.02); // sustained
    EXPECT_LT(rms(s, samplesFor(0.58), s.size()), 0.05);               // released
}

TEST(Synth, APitchSlideMovesExponentiallyToItsEnd) {
    Tone t = steady(Waveform::Square, 200);
    t.frequencyEnd = 800;
    auto s = make(t, 1.0f);
    EXPECT_NEAR(pitch(s, 0, samplesFor(0.05)), 200, 40);
    // From 200 to 800 Hz is two octaves, so the midpoint is 400. A linear slide would be at 500
    // there and fail.
    EXPECT_NEAR(pitch(s, samplesFor(0.475), samplesFor(0.525)), 400,
                40); // halfway in time is halfway in octaves
    EXPECT_NEAR(pitch(s, samplesFor(0.95), s.size()), 800, 60);

    t.slideTime = 0.25f; // the slide ends early and the pitch stays
    auto quick = make(t, 1.0f);
    EXPECT_NEAR(pitch(quick, samplesFor(0.5), s.size()), 800, 20);
}

TEST(Synth, NoteFrequencyReplacesTheTonesAndKeepsTheSlideRatio) {
    Tone t = steady(Waveform::Sine, 100);
    t.frequencyEnd = 200;
    t.slideTime = 0.1f;
    std::vector<float> s;
    addTone(t, 300, 0.5f, s);
    // The tone's ratio is 200/100 = 2, so a note at 300 Hz slides to 600.
    EXPECT_NEAR(pitch(s, samplesFor(0.2), s.size()), 600, 20);
}

TEST(Synth, VibratoWobblesThePitchAroundItsCentre) {
    Tone t = steady(Waveform::Sine, 1000);
    t.vibrato = {2, 5, 0}; // two semitones each way, five times a second
    auto s = make(t, 1.0f);
    double low = 1e9, high = 0;
    // A 20 ms window holds about 20 cycles, enough to measure, yet spans just a tenth of the 200
    // ms vibrato period, so the extremes are not averaged away.
    for (std::size_t at = 0; at + samplesFor(0.02) < s.size(); at += samplesFor(0.02)) {
        const double p = pitch(s, at, at + samplesFor(0.02));
        low = std::min(low, p);
        high = std::max(high, p);
    }
    // Two semitones are a factor of about 1.122, so the pitch swings between roughly 891 and 1122
    // Hz. The bounds of 920 and 1080 leave room for averaging within a window.
    EXPECT_LT(low, 1000 * 0.92);
    EXPECT_GT(high, 1000 * 1.08);
    EXPECT_NEAR(pitch(s, 0, s.size()), 1000, 20);
}

TEST(Synth, NoiseIsRepeatableForItsSeedAndDiffersBetweenSeeds) {
    // For noise the frequency is the rate of new random values; at the sample rate that means a
    // new value for each sample.
    Tone t = steady(Waveform::Noise, audioSampleRate);
    auto a = make(t, 0.1f), b = make(t, 0.1f);
    t.seed = 2;
    auto c = make(t, 0.1f);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_GT(pitch(a, 0, a.size()), 5000); // white noise crosses zero all the time
    t.frequency = 500;                      // a slower draw makes it rumble
    auto low = make(t, 0.5f);
    EXPECT_LT(pitch(low, 0, low.size()), 400);
}

TEST(Synth, FiltersKeepTheirBandAndTakeOutTheRest) {
    Tone noise = steady(Waveform::Noise, audioSampleRate);
    Tone low = noise, high = noise;
    low.filter = {FilterKind::LowPass, 300, 0, 0};
    high.filter = {FilterKind::HighPass, 8000, 0, 0};
    auto plain = make(noise, 0.5f), dull = make(low, 0.5f), hiss = make(high, 0.5f);
    EXPECT_LT(pitch(dull, 0, dull.size()), 600);
    // Plain noise from the same seed is the yardstick, so the filter is the sole difference
    // between the sounds compared.
    EXPECT_GT(pitch(hiss, 0, hiss.size()), pitch(plain, 0, plain.size()));
    EXPECT_LT(rms(dull), rms(plain) * 0.4);

    Tone sweep = noise;
    // The cutoff falls from 8000 to 200 Hz over the tone, so the start must measure far higher
    // than the end.
    sweep.filter = {FilterKind::LowPass, 8000, 200, 0.3f};
    auto closing = make(sweep, 1.0f);
    EXPECT_GT(pitch(closing, 0, samplesFor(0.1)), 3 * pitch(closing, samplesFor(0.9), closing.size()));
}

TEST(Synth, EffectLayersStartAfterTheirDelayAndHoldTheirSustain) {
    SoundEffect e;
    e.volume = 0.5f;
    EffectLayer first{steady(Waveform::Square, 400), 0, 0.1f};
    EffectLayer second{steady(Waveform::Square, 800), 0.2f, 0.1f};
    e.layers = {first, second};
    Sound s = synthesize(e);
    // The second layer starts at 0.2 s and holds 0.1 s, so its end sets the length of the whole
    // effect.
    EXPECT_EQ(s.samples.size(), samplesFor(0.3));
    EXPECT_NEAR(pitch(s.samples, 0, samplesFor(0.1)), 400, 20);
    EXPECT_LT(rms(s.samples, samplesFor(0.11), samplesFor(0.19)), 0.01);
    EXPECT_NEAR(pitch(s.samples, samplesFor(0.2), s.samples.size()), 800, 30);
    // The layers do not overlap, so a full-level square scaled by the effect's volume of 0.5 has
    // an rms of 0.5.
    EXPECT_NEAR(rms(s.samples, samplesFor(0.2), s.samples.size()), 0.5, 0.02);
}
