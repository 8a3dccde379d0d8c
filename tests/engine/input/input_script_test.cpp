/*
 * Checks the text format for scripted input: parse() turns lines of frame, device and action into
 * events or into error messages, and apply() feeds the events of one frame into an InputState. The
 * tests replay scripts frame by frame and compare both what the state reports and the exact
 * wording of the errors. A script with any error is expected to yield no events.
 */
#include "engine/input/input_script.h"
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(InputScript, EventsArriveOnTheirFrames) {
    // Covers comments on their own line and after an event, an empty line, a frame without events
    // and several events in one frame.
    auto parsed = InputScript::parse("# walk, then jump\n"
                                     "\n"
                                     "0 key down D\n"
                                     "2 key down Space   # over the gap\n"
                                     "2 touch down 3 0.25 0.75\n"
                                     "3 key up Space\n"
                                     "3 touch move 3 0.5 0.75\n"
                                     "4 pad down A\n"
                                     "5 touch up 3\n",
                                     "walk.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
    EXPECT_EQ(parsed.script.lastFrame(), 5);
    const Key d = *keyFromName("D"), space = *keyFromName("Space");
    InputState s;
    std::vector<std::string> seen;
    for (long f = 0; f <= 5; ++f) {
        // newFrame() has to come before apply(): it ends the presses and releases of the frame
        // before, and would wipe out those just applied if it came after.
        s.newFrame();
        parsed.script.apply(f, s);
        std::string frame = std::to_string(f) + ":";
        if (s.keyHeld(d)) frame += " D";
        if (s.keyPressed(space)) frame += " jump";
        if (s.keyReleased(space)) frame += " /jump";
        // std::to_string() writes six decimals, so 0.25 becomes "0.250000" and its first four
        // characters are "0.25".
        for (const Touch& t : s.touches())
            frame += " touch" + std::to_string(t.fingerId) + "@" + std::to_string(t.position.x).substr(0, 4) +
                     (t.phase == TouchPhase::Ended ? "-ended" : "");
        if (s.padPressed(PadInput::A)) frame += " padA";
        seen.push_back(frame);
    }
    // Frame 1 has no line and D stays held, as states last until they are changed. "touch up"
    // carries no position, so frame 5 reports the last one, 0.50, and the finger is still listed
    // in that frame as ended.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"0: D", "1: D", "2: D jump touch3@0.25", "3: D /jump touch3@0.50",
                                        "4: D touch3@0.50 padA", "5: D touch3@0.50-ended"}));
}

TEST(InputScript, PadLinesPlugInAScriptedPadAndDisconnectReleasesIt) {
    // There is no "pad connect" line: the first input of the pad connects it.
    auto parsed = InputScript::parse("0 pad down DPadLeft\n1 pad disconnect\n", "pad.txt");
    ASSERT_TRUE(parsed.ok());
    InputState s;
    parsed.script.apply(0, s);
    EXPECT_EQ(s.padCount(), 1);
    EXPECT_TRUE(s.padHeld(PadInput::DPadLeft));
    s.newFrame();
    parsed.script.apply(1, s);
    EXPECT_EQ(s.padCount(), 0);
    // The script never lifts DPadLeft; disconnecting does it.
    EXPECT_TRUE(s.padReleased(PadInput::DPadLeft));
}

// Every finite number from 0 to 1 is a position, however it is written.
TEST(InputScript, TouchPositionsAreAnyNumberFromZeroToOne) {
    // 1e-50 is too small for a float and the tiny number with e-400 too small even for a double;
    // both are accepted and become 0. The -0 is in range because it equals 0, and 100e-2 is
    // exactly 1.
    auto parsed = InputScript::parse("0 touch down 1 1e-50 1\n1 touch move 1 0.0000000000001e-400 -0\n"
                                     "2 touch move 1 0.5e0 100e-2\n",
                                     "tiny.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
    std::vector<Vec2> positions;
    for (const ScriptEvent& e : parsed.script.events())
        positions.push_back(e.position);
    EXPECT_EQ(positions, (std::vector<Vec2>{{0, 1}, {0, 0}, {0.5f, 1}}));
}

// One faulty script and the single message it must produce, with the file name and line number in
// front.
struct BadScript {
    const char* text;
    const char* error;
};

// GoogleTest calls this to describe a failing case; without it the struct would be printed as raw
// bytes.
void PrintTo(const BadScript& c, std::ostream* out) {
    *out << c.error;
}

class InputScriptErrors : public testing::TestWithParam<BadScript> {};

TEST_P(InputScriptErrors, NameTheFileTheLineAndTheProblem) {
    auto parsed = InputScript::parse(GetParam().text, "run.txt");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0], GetParam().error);
    // Some cases have a valid line before the bad one, and that line must not leave an event
    // behind either.
    EXPECT_TRUE(parsed.script.events().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptErrors,
    testing::Values(
        BadScript{"key down Space\n",
                  "run.txt:1: expected a frame number (0 or more) at the start of the line, found 'key'"},
        BadScript{"-1 key down Space\n",
                  "run.txt:1: expected a frame number (0 or more) at the start of the line, found '-1'"},
        BadScript{"5 key down A\n3 key up A\n",
                  "run.txt:2: frame 3 comes after frame 5 (line 1); lines must be in frame order"},
        BadScript{"0 mouse down\n", "run.txt:1: unknown device 'mouse' (expected key, touch or pad)"},
        BadScript{"7\n", "run.txt:1: expected key, touch or pad after the frame number"},
        BadScript{"0 key press A\n", "run.txt:1: expected 'key down NAME' or 'key up NAME'"},
        BadScript{"0 key down\n", "run.txt:1: missing the key name after 'key down'"},
        BadScript{"0 key down Spcae\n",
                  "run.txt:1: unknown key 'Spcae' (key names are like A, Space, Left, Escape, F11)"},
        BadScript{"0 key down A\n1 key down A\n", "run.txt:2: key A is already down"},
        BadScript{"\n\n0 key up Escape\n", "run.txt:3: key Escape is not down"},
        BadScript{"0 touch down 1 0.5\n", "run.txt:1: expected 'touch down ID X Y'"},
        BadScript{"0 touch down one 0.5 0.5\n",
                  "run.txt:1: the finger id must be a whole number (0 or more), found 'one'"},
        BadScript{"0 touch down 1 1.5 0.5\n",
                  "run.txt:1: x must be a window-normalized number from 0 to 1, found '1.5'"},
        BadScript{"0 touch down 1 0.5 abc\n",
                  "run.txt:1: y must be a window-normalized number from 0 to 1, found 'abc'"},
        BadScript{"0 touch down 1 nan 0.5\n",
                  "run.txt:1: x must be a window-normalized number from 0 to 1, found 'nan'"},
        BadScript{"0 touch down 1 0.5 inf\n",
                  "run.txt:1: y must be a window-normalized number from 0 to 1, found 'inf'"},
        BadScript{"0 touch down 1 -1e-400 0.5\n",
                  "run.txt:1: x must be a window-normalized number from 0 to 1, found '-1e-400'"},
        BadScript{"0 touch down 1 0.5 1e400\n",
                  "run.txt:1: y must be a window-normalized number from 0 to 1, found '1e400'"},
        BadScript{"0 touch down 1 0.5 1.0000001\n",
                  "run.txt:1: y must be a window-normalized number from 0 to 1, found '1.0000001'"},
        BadScript{"0 touch move 2 0.5 0.5\n", "run.txt:1: touch 2 is not down"},
        BadScript{"0 touch down 2 0.5 0.5\n0 touch down 2 0.1 0.1\n", "run.txt:2: touch 2 is already down"},
        BadScript{"0 touch up 2 0.5 0.5\n", "run.txt:1: expected 'touch up ID'"},
        BadScript{"0 touch down 1 0.5 0.5 mouse\n1 touch move 1 0.5 0.6 mouse\n",
                  "run.txt:2: expected 'touch move ID X Y'"},
        BadScript{"0 touch tap 2\n",
                  "run.txt:1: expected 'touch down ID X Y', 'touch move ID X Y' or 'touch up ID'"},
        BadScript{
            "0 pad down Z\n",
            "run.txt:1: unknown pad input 'Z' (pad inputs: A, B, X, Y, Back, Guide, Start, LeftStick, "
            "RightStick, LeftShoulder, RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight, LeftStickLeft, "
            "LeftStickRight, LeftStickUp, LeftStickDown)"},
        BadScript{"0 pad up A\n", "run.txt:1: pad A is not down"},
        BadScript{"0 pad disconnect\n", "run.txt:1: no pad is connected"},
        BadScript{
            "0 pad down A B\n",
            "run.txt:1: expected 'pad down INPUT', 'pad up INPUT', 'pad connect' or 'pad disconnect'"}));

TEST(InputScript, EveryBadLineIsReportedNotJustTheFirst) {
    auto parsed = InputScript::parse("0 key down Nope\r\n1 key down A\r\n2 jump\r\n", "crlf.txt");
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[1], "crlf.txt:3: unknown device 'jump' (expected key, touch or pad)");
}

TEST(InputScript, AMissingFileIsAnErrorNotACrash) {
    // A load failure comes back in the same errors list as parse errors, with the path but no line
    // number, so callers have one place to check.
    auto parsed = InputScript::load("/nonexistent/run.txt");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0], "/nonexistent/run.txt: cannot be read");
}
