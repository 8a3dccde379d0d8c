/*
 * Drives an InputSystem with scripts and checks the answers game code asks for by name: keys,
 * buttons, touches and pointer callbacks. Each beginFrame() plays one script frame, and everything
 * asked afterwards refers to that frame until the next call. Bindings come from InputSettings,
 * either the defaults or replacements, and names that can't be resolved end up in the log. The
 * later tests cover the numbering of frames when a script starts late, is set aside, or is
 * recorded.
 */
#include "engine/core/log.h"
#include "engine/input/input_system.h"

#include <gtest/gtest.h>
using namespace engine;

namespace {

// An input system fed by a script, advanced one frame at a time.
struct Scripted {
    InputSystem input;
    explicit Scripted(const char* text, InputSettings settings = {}) : input(std::move(settings)) {
        // The text must parse: a failure is reported here, but the test still goes on with
        // whatever script came out.
        auto parsed = InputScript::parse(text, "test.txt");
        EXPECT_TRUE(parsed.ok());
        input.useScript(std::move(parsed.script));
    }
    // Returns the input so that a test can advance and ask in one expression; s.input then asks
    // again about the same frame without advancing.
    InputSystem& next() {
        input.beginFrame();
        return input;
    }
};

} // namespace

TEST(InputSystem, KeysAreAskedForByName) {
    Scripted s("0 key down Left\n1 key up Left\n");
    EXPECT_TRUE(s.next().keyPressed("Left"));
    // Names are matched without regard to case: "left" finds the key the script calls "Left".
    EXPECT_TRUE(s.input.keyHeld("left"));
    EXPECT_FALSE(s.input.keyHeld("Right"));
    EXPECT_TRUE(s.next().keyReleased("Left"));
}

TEST(InputSystem, AButtonIsDownWhileAnyBindingIsHeldAndPressedOrReleasedWhenAnyOfThemIs) {
    // Jump is Space, W, Up and pad A by default.
    Scripted s("0 key down Space\n"
               "1 key down W\n"
               "2 key up Space\n"
               "3 key up W\n"
               "4 pad down A\n"
               "5 pad up A\n");
    // One entry per frame. In frame 1 W goes down while Space is held, which is a second press of
    // a button already down. In frame 2 Space goes up while W still holds it, so the button is
    // released and down at once. Only in frame 3, when W goes up too, does it read as up.
    std::vector<std::string> seen;
    for (int f = 0; f < 6; ++f) {
        InputSystem& in = s.next();
        seen.push_back(std::string(in.buttonDown("Jump") ? "down" : "up") +
                       (in.buttonPressed("Jump") ? "+pressed" : "") +
                       (in.buttonReleased("Jump") ? "+released" : ""));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"down+pressed", "down+pressed", "down+released", "up+released",
                                              "down+pressed", "up+released"}));
}

TEST(InputSystem, DefaultBindingsCoverWalkingAttackAndPauseOnKeysAndPad) {
    struct Case {
        const char* script;
        const char* button;
    };
    for (const Case& c :
         {Case{"0 key down A", "WalkLeft"}, Case{"0 key down Left", "WalkLeft"},
          Case{"0 pad down DPadLeft", "WalkLeft"}, Case{"0 pad down LeftStickLeft", "WalkLeft"},
          Case{"0 key down D", "WalkRight"}, Case{"0 key down Right", "WalkRight"},
          Case{"0 pad down DPadRight", "WalkRight"}, Case{"0 pad down LeftStickRight", "WalkRight"},
          Case{"0 key down K", "Attack"}, Case{"0 pad down X", "Attack"}, Case{"0 key down Escape", "Pause"},
          Case{"0 pad down Start", "Pause"}, Case{"0 key down Up", "Jump"}}) {
        // A new system for each case, so no key held by an earlier one can press the button.
        Scripted s(c.script);
        EXPECT_TRUE(s.next().buttonPressed(c.button)) << c.script;
    }
}

TEST(InputSystem, RemappedBindingsReplaceTheDefaults) {
    InputSettings settings;
    // The first list holds keys, the second pad inputs. Assigning the entry drops all the default
    // Jump bindings, which is why Space does nothing in frame 0.
    settings.buttons["Jump"] = {{"J"}, {"B"}};
    Scripted s("0 key down Space\n1 key down J\n2 pad down B\n", settings);
    EXPECT_FALSE(s.next().buttonPressed("Jump"));
    EXPECT_TRUE(s.next().buttonPressed("Jump"));
    // J is still held from frame 1, yet pad B going down counts as a press of its own.
    EXPECT_TRUE(s.next().buttonPressed("Jump"));
}

TEST(InputSystem, UnknownNamesReadAsFalseAndAreLoggedOnce) {
    // The capture is made before the input system so that it is listening when the first message
    // is logged.
    LogCapture log;
    Scripted s("0 key down Space\n");
    InputSystem& in = s.next();
    EXPECT_FALSE(in.buttonDown("Jmup"));
    // Asks for the same wrong name a second time, through another method; the count of 1 below
    // shows that the warning is given once per name and not once per question.
    EXPECT_FALSE(in.buttonPressed("Jmup"));
    EXPECT_FALSE(in.keyHeld("Spcae"));
    EXPECT_EQ(
        log.count("Input: there is no button named 'Jmup' (the buttons are Attack, Back, Jump, MenuNext, "
                  "MenuPrevious, Pause, Submit, WalkLeft, WalkRight)"),
        1);
    EXPECT_EQ(log.count("Input: there is no key named 'Spcae'"), 1);
}

TEST(InputSystem, BadBindingNamesAreLoggedWithWhereTheyCameFromAndLeftOut) {
    LogCapture log;
    InputSettings settings;
    settings.origin = "content/project.json: input";
    settings.buttons["Jump"] = {{"Spcae", "W"}, {"Triangle"}};
    Scripted s("0 key down W\n", settings);
    // No frame has begun yet: bad bindings are reported while the system is being set up, not when
    // the button is first asked for.
    EXPECT_TRUE(
        log.contains("content/project.json: input.Jump: unknown key 'Spcae' (key names are like A, Space, "
                     "Left, Escape, F11)"));
    EXPECT_TRUE(
        log.contains("content/project.json: input.Jump: unknown pad input 'Triangle' (pad inputs: A, B, X, "
                     "Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, DPadUp, "
                     "DPadDown, DPadLeft, DPadRight, LeftStickLeft, LeftStickRight, LeftStickUp, "
                     "LeftStickDown)"));
    EXPECT_EQ(log.lines().size(), 2u);
    // W stood beside the unknown key in the same list and still works, so one bad name costs only
    // itself.
    EXPECT_TRUE(s.next().buttonPressed("Jump"));
}

TEST(InputSystem, TouchCountAndFirstTouchPhase) {
    Scripted s("1 touch down 0 0.5 0.5\n2 touch up 0\n");
    EXPECT_EQ(s.next().touchCount(), 0);
    // With no touches there is no phase to give, so the result is empty rather than some default
    // phase.
    EXPECT_FALSE(s.input.firstTouchPhase());
    EXPECT_EQ(s.next().firstTouchPhase(), TouchPhase::Began);
    EXPECT_EQ(s.next().firstTouchPhase(), TouchPhase::Ended);
    // A finger that ended in this frame still counts, and is gone in the next.
    EXPECT_EQ(s.input.touchCount(), 1);
    EXPECT_EQ(s.next().touchCount(), 0);
}

TEST(InputSystem, EachFingerChangeIsHandedOnOnceTheFrameIsRead) {
    Scripted s("0 touch down 0 0.5 0.5\n0 touch down 1 0.1 0.9\n1 touch up 0\n");
    std::vector<std::string> seen;
    // The callback runs inside beginFrame(), as nothing else is called below. The frame counter
    // has already moved on by then, so events of script frame 0 are seen with frame() at 1.
    s.input.pointer.add([&](const PointerEvent& p) {
        seen.push_back(std::to_string(s.input.frame()) + ":" + std::to_string(p.fingerId) +
                       (p.phase == PointerPhase::Down ? "down"
                        : p.phase == PointerPhase::Up ? "up"
                                                      : "move"));
    });
    s.next();
    s.next();
    s.next();
    // Down events keep the order of the script, and the third frame, which has no changes, adds
    // nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:0down", "1:1down", "2:0up"}));
}

TEST(InputSettings, ProjectBindingsReplaceTheButtonsTheyListAndTellPadInputsByTheirPrefix) {
    InputSettings s = inputSettingsFrom({{"Jump", {"J", "pad:B", "Left Shift"}}}, "project.json: input");
    // "Left Shift" has a space but no "pad:" prefix, so it stays a key; "pad:B" goes to the pad
    // list with its prefix removed.
    EXPECT_EQ(s.buttons["Jump"].keys, (std::vector<std::string>{"J", "Left Shift"}));
    EXPECT_EQ(s.buttons["Jump"].pad, std::vector<std::string>{"B"});
    // Attack isn't in the project's list and keeps its default.
    EXPECT_EQ(s.buttons["Attack"].keys, std::vector<std::string>{"K"});
    EXPECT_EQ(s.origin, "project.json: input");
}

// A script taken up later still starts at its frame 0, and one set aside goes on where it was left.
TEST(InputSystem, AScriptStartsWithTheNextFrameAndResumesWhereItWasSetAside) {
    InputSystem input;
    // Moves the system's own frame count to 5, so a script that followed that count instead of its
    // own would never play its frame 0.
    for (int i = 0; i < 5; ++i)
        input.beginFrame();
    auto parsed = InputScript::parse("0 key down A\n2 key up A\n", "late.txt");
    input.useScript(std::move(parsed.script));
    input.beginFrame();
    EXPECT_TRUE(input.keyPressed("A"));
    input.beginFrame();
    // The script has played its frames 0 and 1, so its key up in frame 2 is still to come.
    auto held = input.setScriptAside();
    for (int i = 0; i < 10; ++i) // a replay watched meanwhile: the script's frame 2 waits
        input.beginFrame();
    // Setting the script aside releases nothing: the key it pressed stays held through all ten
    // frames.
    EXPECT_TRUE(input.keyHeld("A"));
    input.takeUpScript(std::move(held));
    input.beginFrame();
    EXPECT_TRUE(input.keyReleased("A"));
}

// What a recording keeps, numbered from the frame after it started.
TEST(InputSystem, ARecordingNumbersItsFramesFromItsStart) {
    auto parsed = InputScript::parse("3 key down A\n4 key up A\n", "run.txt");
    InputSystem input;
    input.useScript(std::move(parsed.script));
    // These two calls play script frames 0 and 1. Recording then starts, so script frame 2 becomes
    // recorded frame 0 and the key down in script frame 3 is written as frame 1.
    input.beginFrame();
    input.beginFrame();
    input.startRecording();
    for (int i = 0; i < 4; ++i)
        input.beginFrame();
    EXPECT_EQ(InputScript::format(input.stopRecording()), "1 key down A\n2 key up A\n");
}
