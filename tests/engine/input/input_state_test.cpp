/*
 * Feeds device events straight into an InputState and checks what it answers in the same frame and
 * after the next newFrame(). That call is the boundary: presses, releases, ended touches and
 * pointer events are dropped there, while held keys and fingers carry over. The last test attaches
 * a journal, formats it as script text and parses that back, so the writer and the parser are
 * checked against each other.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Dereferenced without a check while statics are initialised, so the name must be one keyFromName
// knows.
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
    // With no newFrame() between the two events, the release must not erase the press, or a tap
    // shorter than a frame would be lost.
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
    // The ended touch is still listed, so index 0 is valid here, although touching(0) already says
    // no.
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
    // touchUp is given no position, so the Up event carries the finger's last known one.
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
    // Neither pad was announced with padConnected; padDown alone was enough for pad 2 to count.
    EXPECT_EQ(s.padCount(), 1);
}

// A journal written while devices change the state reads back, as a script, into the same changes.
TEST(InputJournal, WritesWhatAScriptPlaysBackTheSameWay) {
    engine::InputState live;
    live.keyDown(engine::Key{4}); // held before the journal starts: it goes down in frame 0
    std::vector<engine::ScriptEvent> journal;
    live.setJournal(&journal);
    live.setJournalFrame(3);
    live.keyDown(engine::Key{44});
    // Nine significant digits bring a float back exactly, so this is written as 0.123456791 and
    // the positions below can be compared with plain equality.
    live.touchDown(2, {0.25f, 0.123456789f});
    live.padConnected(7);
    // Pads are merged in the journal: only the first connect and the last disconnect are written.
    live.padConnected(8);
    live.padDown(7, engine::PadInput::A);
    live.padDown(8, engine::PadInput::A); // a second pad holding A changes nothing a script sees
    live.setJournalFrame(5);
    live.padUp(7, engine::PadInput::A);
    live.padDisconnected(8); // releases A: both pads are now up
    live.padDisconnected(7);
    live.touchMove(2, {0.5f, 0.75f});
    live.touchUp(2);
    live.keyUp(engine::Key{44});
    live.touchDown(0, {1, 0}, true); // the mouse
    live.setJournal(nullptr);

    const std::string text = engine::InputScript::format(journal);
    EXPECT_EQ(text, "0 key down A\n3 key down Space\n3 touch down 2 0.25 0.123456791\n3 pad connect\n"
                    "3 pad down A\n5 pad up A\n5 pad disconnect\n5 touch move 2 0.5 0.75\n5 touch up 2\n"
                    "5 key up Space\n5 touch down 0 1 0 mouse\n");
    auto parsed = engine::InputScript::parse(text, "journal");
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
    // Must stop the test on a mismatch, since the loop indexes both lists by the journal's size.
    ASSERT_EQ(parsed.script.events().size(), journal.size());
    for (std::size_t i = 0; i < journal.size(); ++i) {
        EXPECT_EQ(parsed.script.events()[i].kind, journal[i].kind);
        EXPECT_EQ(parsed.script.events()[i].position, journal[i].position) << i;
        EXPECT_EQ(parsed.script.events()[i].mouse, journal[i].mouse) << i;
    }
}
