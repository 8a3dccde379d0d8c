#include "engine/audio/mixer.h"
#include "signal.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::shared_ptr<const Sound> constant(std::size_t length, float value) {
    return std::make_shared<const Sound>(Sound{std::vector<float>(length, value)});
}

} // namespace

TEST(Mixer, AOneShotPlaysAtItsVolumeAndEnds) {
    Mixer m;
    const VoiceId id = m.play(constant(100, 0.5f), 0.5f);
    auto out = m.render(150);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[99], 0.25f);
    EXPECT_FLOAT_EQ(out[100], 0);
    EXPECT_FALSE(m.playing(id));
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(Mixer, ALoopWrapsUntilStoppedAndStoppingFadesOutOverOneBlock) {
    Mixer m;
    Sound ramp;
    for (int i = 0; i < 10; ++i)
        ramp.samples.push_back(float(i) / 10);
    const VoiceId id = m.play(std::make_shared<const Sound>(ramp), 1, true);
    auto out = m.render(25);
    EXPECT_FLOAT_EQ(out[12], 0.2f);
    EXPECT_FLOAT_EQ(out[24], 0.4f);
    m.stop(id);
    EXPECT_FALSE(m.playing(id));
    auto fade = m.render(100);
    EXPECT_GT(fade[3], 0.7f); // 0.8 of the ramp, barely faded yet
    EXPECT_LT(fade[95], 0.05f);
    EXPECT_EQ(m.voiceCount(), 0u);
    EXPECT_EQ(test::rms(m.render(100)), 0);
}

TEST(Mixer, VolumeChangesGlideOverTheNextBlock) {
    Mixer m;
    const VoiceId id = m.play(constant(1000, 1), 1, true);
    m.setVolume(id, 0);
    auto out = m.render(100);
    EXPECT_NEAR(out[0], 1, 0.02);
    EXPECT_NEAR(out[50], 0.5, 0.02);
    EXPECT_TRUE(m.playing(id));
    EXPECT_FLOAT_EQ(m.render(10)[5], 0);
}

TEST(Mixer, VoicesAddUpAndTheSumIsClippedAfterTheMasterVolume) {
    Mixer m;
    m.play(constant(10, 0.4f));
    m.play(constant(10, 0.4f));
    m.play(constant(10, 0.4f));
    EXPECT_FLOAT_EQ(m.render(1)[0], 1.0f);
    m.setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(m.render(1)[0], 0.6f);
}

TEST(Mixer, WhenEveryVoiceIsBusyTheOldestOneShotMakesRoom) {
    Mixer m(2);
    const VoiceId music = m.play(constant(100, 0.1f), 1, true);
    const VoiceId first = m.play(constant(100, 0.1f));
    const VoiceId second = m.play(constant(100, 0.1f));
    EXPECT_TRUE(m.playing(music));
    EXPECT_FALSE(m.playing(first));
    EXPECT_TRUE(m.playing(second));
    Mixer loops(1);
    loops.play(constant(100, 0.1f), 1, true);
    EXPECT_EQ(loops.play(constant(100, 0.1f)), 0u);
    EXPECT_EQ(m.play(std::make_shared<const Sound>()), 0u); // nothing to play
}

TEST(Mixer, TheCaptureHookSeesEveryMixedBlock) {
    Mixer m;
    std::vector<float> seen;
    m.setCapture([&](const float* s, std::size_t n) { seen.insert(seen.end(), s, s + n); });
    m.play(constant(30, 0.5f));
    auto a = m.render(20);
    auto b = m.render(20);
    a.insert(a.end(), b.begin(), b.end());
    EXPECT_EQ(seen, a);
}
