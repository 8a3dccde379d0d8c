#include "engine/input/input_state.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
const Key space = *keyFromName("Space");
}

TEST(InputState, KeyIsPressedOneFrameHeldUntilReleasedAndReleasedOneFrame) {
    InputState s;
    s.newFrame();
    s.keyDown(space);
    EXPECT_TRUE(s.keyPressed(space));
    EXPECT_TRUE(s.keyHeld(space));
    s.newFrame();
    EXPECT_FALSE(s.keyPressed(space));
    EXPECT_TRUE(s.keyHeld(space));
    s.keyUp(space);
    EXPECT_TRUE(s.keyReleased(space));
    EXPECT_FALSE(s.keyHeld(space));
    s.newFrame();
    EXPECT_FALSE(s.keyReleased(space));
}

TEST(InputState, ATapWithinOneFrameIsBothPressedAndReleased) {
    InputState s;
    s.keyDown(space);
    s.keyUp(space);
    EXPECT_TRUE(s.keyPressed(space));
    EXPECT_TRUE(s.keyReleased(space));
    EXPECT_FALSE(s.keyHeld(space));
}

TEST(InputState, TouchGoesThroughItsPhasesAndStaysOneFrameAfterItEnds) {
    InputState s;
    s.touchDown(0, {0.2f, 0.3f});
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);
    s.newFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Stationary);
    s.newFrame();
    s.touchMove(0, {0.4f, 0.3f});
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches()[0].position, Vec2(0.4f, 0.3f));
    s.newFrame();
    s.touchUp(0);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(s.touching(0));
    s.newFrame();
    EXPECT_TRUE(s.touches().empty());
}

TEST(InputState, PointerEventsListTheFramesFingerChangesInOrder) {
    InputState s;
    s.touchDown(0, {0.1f, 0.1f});
    s.touchDown(1, {0.9f, 0.9f});
    s.touchMove(0, {0.2f, 0.1f});
    s.touchUp(1);
    const auto& ev = s.pointerEvents();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].phase, PointerPhase::Down);
    EXPECT_EQ(ev[2].fingerId, 0);
    EXPECT_EQ(ev[2].phase, PointerPhase::Move);
    EXPECT_EQ(ev[3].fingerId, 1);
    EXPECT_EQ(ev[3].phase, PointerPhase::Up);
    EXPECT_EQ(ev[3].position, Vec2(0.9f, 0.9f));
    s.newFrame();
    EXPECT_TRUE(s.pointerEvents().empty());
}

TEST(InputState, UnpluggingAPadReleasesWhatItHeldButNotWhatAnotherPadHolds) {
    InputState s;
    s.padDown(1, PadInput::A);
    s.padDown(1, PadInput::DPadLeft);
    s.padDown(2, PadInput::A);
    s.newFrame();
    s.padDisconnected(1);
    EXPECT_TRUE(s.padReleased(PadInput::DPadLeft));
    EXPECT_FALSE(s.padHeld(PadInput::DPadLeft));
    EXPECT_TRUE(s.padHeld(PadInput::A));
    EXPECT_EQ(s.padCount(), 1);
}
