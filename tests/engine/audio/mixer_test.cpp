/*
 * Calls the mixer directly and checks the samples it returns one by one. Most sounds are constants
 * or short ramps, so an expected sample is just the sound's value times the volume, and its index
 * shows where a voice stands. render returns a mixed block, while advance moves the voices on
 * without returning one. Changes of volume and stops spread over the following block, so the tests
 * look at the block after the change.
 */
#include "engine/audio/mixer.h"
#include "signal.h"

#include <future>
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
    // 0.5 from the sound times a volume of 0.5. Index 99 is the sound's last sample and 100 the
    // first after it.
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
    // Sample 12 is the ramp's third on its second pass, 12 - 10 = 2, hence 0.2.
    EXPECT_FLOAT_EQ(out[12], 0.2f);
    EXPECT_FLOAT_EQ(out[24], 0.4f);
    m.stop(id);
    // A stopped voice counts as ended at once, although the next block still carries its fade.
    EXPECT_FALSE(m.playing(id));
    auto fade = m.render(100);
    EXPECT_GT(fade[3], 0.7f); // 0.8 of the ramp, barely faded yet
    EXPECT_LT(fade[95], 0.05f);
    EXPECT_EQ(m.voiceCount(), 0u);
    EXPECT_EQ(test::rms(m.render(100)), 0);
}

// A sound still being made holds its voice silent and in place, in a device's mix and in a frame
// loop's advance alike; once it arrives it plays from its first sample.
TEST(Mixer, AVoiceWaitsForItsSoundAndThenPlaysItFromTheStart) {
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "advanced" : "mixed");
        Mixer m;
        // The promise lets the test choose the moment at which the sound arrives.
        std::promise<std::shared_ptr<const Sound>> making;
        const VoiceId id = m.play(making.get_future().share(), 0.5f);
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(m.playing(id));
        // 300 samples go by, far more than the ramp's 10, so a voice that moved on while waiting
        // would already be over.
        if (advanced)
            m.advance(300);
        else
            EXPECT_EQ(test::rms(m.render(300)), 0);
        Sound ramp;
        // The ramp starts at 0.1 rather than 0, so its first sample can't be mistaken for silence:
        // at volume 0.5 it gives 0.05.
        for (int i = 0; i < 10; ++i)
            ramp.samples.push_back(float(i + 1) / 10);
        making.set_value(std::make_shared<const Sound>(ramp));
        auto out = m.render(12);
        EXPECT_FLOAT_EQ(out[0], 0.05f);
        EXPECT_FLOAT_EQ(out[9], 0.5f);
        EXPECT_FLOAT_EQ(out[10], 0);
        EXPECT_FALSE(m.playing(id));
    }
}

TEST(Mixer, AWaitingVoiceStopsAndAnEmptyArrivalEndsIt) {
    Mixer m;
    std::promise<std::shared_ptr<const Sound>> stopped, empty;
    const VoiceId a = m.play(stopped.get_future().share(), 1, true);
    const VoiceId b = m.play(empty.get_future().share(), 1, true);
    m.stop(a);
    EXPECT_FALSE(m.playing(a));
    // A sound without samples ends the voice even though it was started as a loop.
    empty.set_value(std::make_shared<const Sound>());
    m.render(10);
    EXPECT_FALSE(m.playing(b));
    EXPECT_EQ(m.voiceCount(), 0u);
    stopped.set_value(constant(100, 1)); // too late: nothing plays
    EXPECT_EQ(test::rms(m.render(50)), 0);
}

TEST(Mixer, VolumeChangesGlideOverTheNextBlock) {
    Mixer m;
    const VoiceId id = m.play(constant(1000, 1), 1, true);
    m.setVolume(id, 0);
    // The glide from 1 to 0 spans these 100 samples, so sample 50 is halfway. At volume 0 the
    // voice goes on playing.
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
    // Three times 0.4 is 1.2, clipped to 1.
    EXPECT_FLOAT_EQ(m.render(1)[0], 1.0f);
    m.setMasterVolume(0.5f);
    // 1.2 times 0.5 is 0.6; clipping before the master volume would give 0.5.
    EXPECT_FLOAT_EQ(m.render(1)[0], 0.6f);
}

TEST(Mixer, WhenEveryVoiceIsBusyTheOldestOneShotMakesRoom) {
    Mixer m(2);
    const VoiceId music = m.play(constant(100, 0.1f), 1, true);
    const VoiceId first = m.play(constant(100, 0.1f));
    // Both voices are taken. The music is older but loops, so the first one-shot gives way.
    const VoiceId second = m.play(constant(100, 0.1f));
    EXPECT_TRUE(m.playing(music));
    EXPECT_FALSE(m.playing(first));
    EXPECT_TRUE(m.playing(second));
    Mixer loops(1);
    loops.play(constant(100, 0.1f), 1, true);
    // With only a loop to displace, the new sound is refused, and 0 is the id that stands for no
    // voice.
    EXPECT_EQ(loops.play(constant(100, 0.1f)), 0u);
    EXPECT_EQ(m.play(std::make_shared<const Sound>()), 0u); // nothing to play
}

TEST(Mixer, TheCaptureHookSeesEveryMixedBlock) {
    Mixer m;
    std::vector<float> seen;
    m.setCapture([&](const float* s, std::size_t n) { seen.insert(seen.end(), s, s + n); });
    m.play(constant(30, 0.5f));
    auto a = m.render(20);
    // The sound ends halfway through this block, after sample 30, so the comparison covers its
    // silent tail too.
    auto b = m.render(20);
    a.insert(a.end(), b.begin(), b.end());
    EXPECT_EQ(seen, a);
}

// Two mixers playing the same sounds, one moved on without a listener, one mixed: the voices end at
// the same samples and, once someone listens again, sound the same from where they are.
TEST(Mixer, AdvancingUnheardKeepsEveryVoiceWhereMixingWouldHaveIt) {
    // Multiples of 1/64 are exact in a float, and a length of 37 keeps the loop's wraps away from
    // the block edges.
    Sound ramp;
    for (int i = 0; i < 37; ++i)
        ramp.samples.push_back(float(i) / 64);
    const auto loop = std::make_shared<const Sound>(ramp);
    Mixer unheard, mixed;
    std::vector<VoiceId> ids;
    for (Mixer* m : {&unheard, &mixed}) {
        // Only the second mixer's ids are kept, which works because the same plays in the same
        // order give the same ids in both.
        ids.clear();
        ids.push_back(m->play(constant(100, 0.5f)));
        ids.push_back(m->play(loop, 0.5f, true));
        ids.push_back(m->play(constant(60, 0.25f), 0.8f));
        ids.push_back(m->play(loop, 1, true));
    }
    // The running totals are 30, 60, 100, 101, 160 and 260, so the one-shots of 60 and 100 samples
    // end exactly on a block's edge.
    const std::size_t blocks[] = {30, 30, 40, 1, 59, 100};
    for (std::size_t b = 0; b < std::size(blocks); ++b) {
        // The stop comes just before the block of one sample, the shortest a fade can get.
        if (b == 3)
            for (Mixer* m : {&unheard, &mixed})
                m->stop(ids[1]);
        unheard.advance(blocks[b]);
        mixed.render(blocks[b]);
        SCOPED_TRACE("after block " + std::to_string(b));
        EXPECT_EQ(unheard.voiceCount(), mixed.voiceCount());
        for (VoiceId id : ids)
            EXPECT_EQ(unheard.playing(id), mixed.playing(id)) << "voice " << id;
    }
    std::vector<float> heard;
    unheard.setCapture([&](const float* s, std::size_t n) { heard.assign(s, s + n); });
    unheard.advance(50);
    // Only the last loop is left, 260 samples in: seven passes of 37 and one more, so both
    // continue from the ramp's second sample.
    EXPECT_EQ(heard, mixed.render(50));
}
