/*
 * Drives the state machine by hand, without an engine, in steps of a sixtieth of a second. The
 * tests share one controller of three states, reached by triggers from any state, and build fresh
 * clips for it on each call so that a test may alter its own. Triggers are set first and take
 * effect in the next update.
 */
#include "engine/anim/state_machine.h"
#include "engine/core/name_id.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

AnimClip clip(std::string name, int frames, bool loop = true) {
    AnimClip c;
    c.name = std::move(name);
    for (int i = 0; i < frames; ++i)
        c.frames.push_back({.name = c.name + std::to_string(i)});
    // At 10 frames a second the length follows from the count: 4 frames last 0.4 s, 6 last 0.6 s.
    c.frameRate = 10;
    c.loop = loop;
    return c;
}

// idle <-> walk on triggers from any state; attack plays once then returns to idle at its end.
std::shared_ptr<AnimatorController> playerLike() {
    auto c = std::make_shared<AnimatorController>();
    c->entry = "Idle";
    c->clips = {clip("idle", 4), clip("walk", 6), clip("attack", 3, false)};
    c->states = {{"Idle", "", "idle"}, {"Walk", "moving", "walk"}, {"Attack", "", "attack"}};
    // No trigger here: the transition waits for exit time 1, one full play of the clip.
    c->states[2].transitions = {{"Idle", "", true, 1}};
    c->anyState = {{"Walk", "walk"}, {"Idle", "idle"}, {"Attack", "attack"}};
    return c;
}

constexpr float dt = 1 / 60.f;

} // namespace

TEST(AnimStateMachine, TriggersAreLatchedUntilATransitionUsesThem) {
    AnimStateMachine m;
    m.setController(playerLike());
    EXPECT_EQ(m.stateName(), "Idle");
    m.setTrigger(nameId("walk"));
    m.update(dt, {});
    EXPECT_EQ(m.stateName(), "Walk");
    EXPECT_EQ(m.stateTag(), "moving");
    EXPECT_FALSE(m.triggerSet(nameId("walk")));
    m.setTrigger(nameId("idle"));
    m.resetTrigger(nameId("idle")); // withdrawn before it was used
    m.update(dt, {});
    EXPECT_EQ(m.stateName(), "Walk");
}

TEST(AnimStateMachine, AnAnyStateTriggerForThePlayingStateDoesNotRestartIt) {
    AnimStateMachine m;
    m.setController(playerLike());
    m.setTrigger(nameId("walk"));
    m.update(dt, {});
    for (int i = 0; i < 20; ++i)
        m.update(dt, {});
    // About a third of a second into the 0.6 s walk, far enough from its end that one more update
    // can't wrap, while a restart would drop the time back towards 0.
    const float t = m.normalizedTime();
    m.setTrigger(nameId("walk"));
    m.update(dt, {});
    EXPECT_GT(m.normalizedTime(), t);
}

TEST(AnimStateMachine, ExitTimeReturnsAfterOnePlayAndHoldsTheLastFrame) {
    AnimStateMachine m;
    m.setController(playerLike());
    m.setTrigger(nameId("attack"));
    m.update(dt, {});
    ASSERT_EQ(m.stateName(), "Attack");
    EXPECT_FLOAT_EQ(m.stateLength(), 0.3f);
    int frames = 0;
    // The limit of 100 keeps a missing transition from hanging the test.
    while (m.stateName() == "Attack" && frames < 100) {
        EXPECT_LE(m.frameIndex(), 2);
        m.update(dt, {});
        ++frames;
    }
    EXPECT_EQ(m.stateName(), "Idle");
    EXPECT_EQ(frames, 18); // 0.3 s at 60 frames a second
}

TEST(AnimStateMachine, AFrameEventFiresOncePerLoop) {
    auto c = playerLike();
    // The events are deliberately out of frame order, and one sits on frame 0, which has to fire
    // on the first pass as well as after a wrap.
    c->clips[0].events = {{2, "X", "Step"}, {0, "X", "Start"}};
    AnimStateMachine m;
    m.setController(c);
    std::vector<std::string> fired;
    // Just under 1.2 s of a 0.4 s looping clip: three passes begun.
    for (int i = 0; i < 70; ++i)
        m.update(dt, [&](const AnimEvent& e) { fired.push_back(e.method); });
    // Frame 2 is reached at about 0.2, 0.6 and 1.0 s, all within the 1.17 s played.
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "Step"), 3);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "Start"), 3);
}

TEST(AnimStateMachine, AnOverrideSwapKeepsTheStateAndItsTime) {
    AnimStateMachine m;
    auto base = playerLike();
    m.setController(base);
    m.setTrigger(nameId("walk"));
    for (int i = 0; i < 10; ++i)
        m.update(dt, {});
    const float t = m.normalizedTime();
    // The replacement has the same name and frame count as the clip it stands in for; only the
    // first frame's name tells them apart.
    AnimatorOverride sword{{}, {clip("walk", 6)}};
    sword.clips[0].frames[0].name = "sword-walk0";
    m.setController(applyOverride(*base, sword));
    EXPECT_EQ(m.stateName(), "Walk");
    EXPECT_FLOAT_EQ(m.normalizedTime(), t);
    EXPECT_EQ(m.clip()->frames[0].name, "sword-walk0");
}

TEST(AnimStateMachine, PlayStartsAStateFromItsBeginningAndResetReturnsToEntry) {
    AnimStateMachine m;
    m.setController(playerLike());
    EXPECT_FALSE(m.play("Nope"));
    EXPECT_TRUE(m.play("Walk"));
    for (int i = 0; i < 10; ++i)
        m.update(dt, {});
    // Unlike a trigger for the playing state, play restarts it: ten updates had moved the clip
    // past frame 0.
    EXPECT_TRUE(m.play("Walk"));
    EXPECT_EQ(m.frameIndex(), 0);
    // Left unused by any update, so reset has to clear it.
    m.setTrigger(nameId("idle"));
    m.reset();
    EXPECT_EQ(m.stateName(), "Idle");
    EXPECT_FALSE(m.triggerSet(nameId("idle")));
}
