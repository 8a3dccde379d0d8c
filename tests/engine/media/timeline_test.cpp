/*
 * Plays a TimelinePlayer inside a real Engine at 60 frames a second and checks its signals,
 * activation clips and transport controls. A signal calls a method on the Cut component through
 * the TypeRegistry, and Cut logs each call. LoopTrack also sets the timeline's time from within
 * such a call, so the player has to cope with its playhead moving while it fires signals.
 */
#include "engine/core/engine.h"
#include "engine/media/timeline_player.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Cut : Component {
    std::vector<float> calls;
    TimelinePlayer* timeline = nullptr;
    bool looping = true;
    void Mark(float v) { calls.push_back(v); }
    // Jumps back to resetTime while looping, as a cutscene's loop section does.
    void LoopTrack(float resetTime) {
        // Logged as a negative number to tell loop calls apart from Mark calls in the same list.
        calls.push_back(-resetTime);
        if (looping) timeline->setTime(resetTime);
    }
};

struct Fixture : ::testing::Test {
    // Declared before the engine and so destroyed after it, because the signals kept by the
    // timeline point into the registry's types and methods.
    TypeRegistry registry;
    Engine e;
    GameObject& obj = e.createObject("Cut");
    Cut& cut = obj.addComponent<Cut>();
    GameObject& bubble = e.createObject("Bubble");
    TimelinePlayer& tl = obj.addComponent<TimelinePlayer>();

    Fixture() {
        registry.component<Cut>("Cut").method("Mark", &Cut::Mark).method("LoopTrack", &Cut::LoopTrack);
        cut.timeline = &tl;
        tl.duration = 10;
        // The bubble is active from second 1 to second 2.
        tl.activations = {{&bubble, 1, 2}};
    }
    void signal(float time, const char* method, float arg) {
        TimelineSignal s;
        s.time = time;
        AuthoredEvent::Call& c = s.calls.calls().emplace_back();
        c.target = &obj;
        c.type = registry.find("Cut");
        // at() throws for a method that was not registered, so a misspelt name fails at once.
        c.op = &c.type->methods.at(method);
        c.arg = arg;
        tl.signals.push_back(std::move(s));
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number doesn't
        // lose one: 0.5 s gives 30 frames.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            e.frame(1 / 60.f);
    }
};

} // namespace

using Timeline = Fixture;

TEST_F(Timeline, ASignalFiresOnceWhenPassedAndAgainAfterAJumpBack) {
    signal(0.5f, "Mark", 7);
    tl.Play();
    seconds(1);
    EXPECT_EQ(cut.calls, (std::vector<float>{7}));
    tl.setTime(0.25);
    seconds(0.5f);
    EXPECT_EQ(cut.calls, (std::vector<float>{7, 7}));
}

TEST_F(Timeline, ActivationClipsFollowThePlayhead) {
    tl.Play();
    EXPECT_FALSE(bubble.activeSelf());
    seconds(1.5f);
    EXPECT_TRUE(bubble.activeSelf());
    seconds(1);
    EXPECT_FALSE(bubble.activeSelf());
    tl.setTime(1.2);
    // No frame has run since setTime, so the jump itself must update the clips.
    EXPECT_TRUE(bubble.activeSelf());
}

TEST_F(Timeline, ALoopSectionRepeatsUntilReleased) {
    signal(3, "LoopTrack", 2);
    signal(3.5f, "Mark", 1);
    tl.Play();
    seconds(5); // 2 → 3 loops: the signal at 3.5 s is never reached
    EXPECT_EQ(std::count(cut.calls.begin(), cut.calls.end(), 1.f), 0);
    // The playhead first reaches 3 s after three seconds, then about once a second, as each jump
    // takes it back to 2 s.
    EXPECT_GE(std::count(cut.calls.begin(), cut.calls.end(), -2.f), 3);
    cut.looping = false;
    seconds(1.5f);
    EXPECT_EQ(cut.calls.back(), 1.f);
}

TEST_F(Timeline, PauseHoldsAndStopRewinds) {
    tl.Play();
    seconds(1);
    tl.Pause();
    const double t = tl.time();
    seconds(1);
    EXPECT_DOUBLE_EQ(tl.time(), t);
    tl.Stop();
    EXPECT_DOUBLE_EQ(tl.time(), 0);
    EXPECT_FALSE(tl.playing());
}
