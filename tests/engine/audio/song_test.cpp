/*
 * Renders small songs and measures the resulting samples, so timing, pitch and loudness are
 * checked on the sound itself. The song tests start from slowSong, add channels and call
 * synthesize; second() then turns a time in seconds, which here equals a count of steps, into a
 * sample position.
 */
#include "engine/audio/song.h"
#include "signal.h"

#include <gtest/gtest.h>

using namespace engine;
using test::pitch;
using test::rms;

TEST(Song, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        float hz;
    };
    // The tolerance is 0.1 percent, while neighbouring semitones lie about 6 percent apart, so a
    // wrong note cannot pass. A#4 and Bb4 must give the same pitch.
    for (const Case& c : {Case{"A4", 440.0f}, Case{"C4", 261.63f}, Case{"A#4", 466.16f}, Case{"Bb4", 466.16f},
                          Case{"E2", 82.41f}, Case{"C0", 16.35f}, Case{"B9", 15804.3f}}) {
        auto hz = noteFrequency(c.name);
        ASSERT_TRUE(hz) << c.name;
        EXPECT_NEAR(*hz, c.hz, c.hz * 0.001f) << c.name;
    }
    // An octave is required and runs from 0 to 9, the letter must be a capital, and the accidental
    // goes before the octave, so "A4b" fails.
    for (const char* bad : {"H4", "C", "c4", "C#", "C-1", "C10", "Cx4", "A4b", ""})
        EXPECT_FALSE(noteFrequency(bad)) << bad;
}

namespace {

// One beat per step at 60 bpm: a step is a second, easy to measure.
Song slowSong() {
    Song s;
    s.tempo = 60;
    s.stepsPerBeat = 1;
    Instrument sine;
    sine.tone.wave = Waveform::Sine;
    sine.tone.envelope = {0, 0, 1, 0};
    sine.tone.frequency = 1000;
    s.instruments["sine"] = sine;
    return s;
}

std::size_t second(double s) {
    return test::samplesFor(s);
}

} // namespace

TEST(Song, NotesSoundAtTheirStepsForTheirLengthAndRestsAreSilent) {
    Song s = slowSong();
    s.channels.push_back({"sine", 1, {{0, 2, 220}, {3, 1, 0}}, 4}); // A3 held two steps, rest, a hit
    Sound out = synthesize(s);
    ASSERT_EQ(out.samples.size(), second(4));
    EXPECT_NEAR(pitch(out.samples, 0, second(2)), 220, 3);
    EXPECT_LT(rms(out.samples, second(2.01), second(2.99)), 1e-6);
    EXPECT_NEAR(pitch(out.samples, second(3), second(4)), 1000, 5); // the instrument's own pitch
}

TEST(Song, AShorterChannelRepeatsToTheLongestOnesLength) {
    Song s = slowSong();
    s.channels.push_back({"sine", 1, {{0, 1, 440}}, 2});
    // This channel has no notes and adds no sound, but its 6 steps set the song's length, so the
    // 2-step channel plays three times.
    s.channels.push_back({"sine", 0, {}, 6});
    Sound out = synthesize(s);
    ASSERT_EQ(out.samples.size(), second(6));
    for (int bar = 0; bar < 3; ++bar) {
        EXPECT_NEAR(pitch(out.samples, second(2 * bar), second(2 * bar + 1)), 440, 3) << bar;
        EXPECT_LT(rms(out.samples, second(2 * bar + 1.01), second(2 * bar + 1.99)), 1e-6) << bar;
    }
}

TEST(Song, ATailPastTheEndRingsOnAtTheStartSoTheLoopIsSeamless) {
    Song s = slowSong();
    s.instruments["sine"].tone.envelope.release = 0.5f;
    // The note ends at 2 s, exactly where the loop ends. Its 0.5 s release therefore lands on 0 to
    // 0.5 s, and 0.6 to 1 s stays silent.
    s.channels.push_back({"sine", 1, {{1, 1, 440}}, 2});
    Sound out = synthesize(s);
    EXPECT_GT(rms(out.samples, 0, second(0.2)), 0.05);
    EXPECT_LT(rms(out.samples, second(0.6), second(1)), 1e-6);
}

TEST(Song, GateShortensTheHeldPartOfEachNote) {
    Song s = slowSong();
    s.instruments["sine"].gate = 0.5f;
    // Two steps last 2 s, and a gate of 0.5 holds the note for 1 s of them.
    s.channels.push_back({"sine", 1, {{0, 2, 440}}, 2});
    Sound out = synthesize(s);
    EXPECT_GT(rms(out.samples, 0, second(0.95)), 0.5);
    EXPECT_LT(rms(out.samples, second(1.05), second(2)), 1e-6);
}

TEST(Song, ChannelAndSongVolumesScaleTheMix) {
    Song s = slowSong();
    s.volume = 0.5f;
    s.channels.push_back({"sine", 0.5f, {{0, 1, 440}}, 1});
    Sound out = synthesize(s);
    // The volumes multiply: 0.5 × 0.5 = 0.25 peak, and a sine's rms is its peak divided by √2,
    // about 0.177.
    EXPECT_NEAR(rms(out.samples), 0.25 / std::sqrt(2.0), 0.005);
}
