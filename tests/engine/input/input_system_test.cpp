#include "engine/core/log.h"
#include "engine/input/input_system.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// An input system fed by a script, advanced one frame at a time.
struct Scripted {
    InputSystem input;
    explicit Scripted(const char* text, InputSettings settings = {}) : input(std::move(settings)) {
        auto parsed = InputScript::parse(text, "test.txt");
        EXPECT_TRUE(parsed.ok());
        input.useScript(std::move(parsed.script));
    }
    InputSystem& next() {
        input.beginFrame();
        return input;
    }
};

} // namespace

TEST(InputSystem, KeysAreAskedForByName) {
    Scripted s("0 key down Left\n1 key up Left\n");
    EXPECT_TRUE(s.next().keyPressed("Left"));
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
        Scripted s(c.script);
        EXPECT_TRUE(s.next().buttonPressed(c.button)) << c.script;
    }
}

TEST(InputSystem, RemappedBindingsReplaceTheDefaults) {
    InputSettings settings;
    settings.buttons["Jump"] = {{"J"}, {"B"}};
    Scripted s("0 key down Space\n1 key down J\n2 pad down B\n", settings);
    EXPECT_FALSE(s.next().buttonPressed("Jump"));
    EXPECT_TRUE(s.next().buttonPressed("Jump"));
    EXPECT_TRUE(s.next().buttonPressed("Jump"));
}

TEST(InputSystem, UnknownNamesReadAsFalseAndAreLoggedOnce) {
    LogCapture log;
    Scripted s("0 key down Space\n");
    InputSystem& in = s.next();
    EXPECT_FALSE(in.buttonDown("Jmup"));
    EXPECT_FALSE(in.buttonPressed("Jmup"));
    EXPECT_FALSE(in.keyHeld("Spcae"));
    EXPECT_EQ(log.count("Input: there is no button named 'Jmup' in input settings"), 1);
    EXPECT_EQ(log.count("Input: there is no key named 'Spcae'"), 1);
}

TEST(InputSystem, BadBindingNamesAreLoggedWithWhereTheyCameFromAndLeftOut) {
    LogCapture log;
    InputSettings settings;
    settings.origin = "content/project.json: input";
    settings.buttons["Jump"] = {{"Spcae", "W"}, {"Triangle"}};
    Scripted s("0 key down W\n", settings);
    EXPECT_TRUE(log.contains("content/project.json: input: buttons.Jump.keys: unknown key 'Spcae' (key names "
                             "are like A, Space, Left, "
                             "Escape, F11)"));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(s.next().buttonPressed("Jump"));
}

TEST(InputSystem, TouchCountAndFirstTouchPhase) {
    Scripted s("1 touch down 0 0.5 0.5\n2 touch up 0\n");
    EXPECT_EQ(s.next().touchCount(), 0);
    EXPECT_FALSE(s.input.firstTouchPhase());
    EXPECT_EQ(s.next().firstTouchPhase(), TouchPhase::Began);
    EXPECT_EQ(s.next().firstTouchPhase(), TouchPhase::Ended);
    EXPECT_EQ(s.input.touchCount(), 1);
    EXPECT_EQ(s.next().touchCount(), 0);
}

TEST(InputSettingsJson, ListedButtonsReplaceDefaultsAndTheRestStay) {
    auto j = nlohmann::json::parse(
        R"({"stickThreshold": 0.3, "buttons": {"Jump": {"keys": ["J"], "pad": ["B"]}}})");
    InputSettings s = readInputSettings(j, "project.json: input");
    EXPECT_FLOAT_EQ(s.stickThreshold, 0.3f);
    EXPECT_EQ(s.buttons["Jump"].keys, std::vector<std::string>{"J"});
    EXPECT_EQ(s.buttons["Attack"].keys, std::vector<std::string>{"K"});
    EXPECT_EQ(s.origin, "project.json: input");
}

TEST(InputSettingsJson, ProblemsNameTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& c : {
             Case{R"([1])", "p.json: input: must be an object with \"buttons\" and \"stickThreshold\""},
             Case{R"({"stickThreshold": 2})",
                  "p.json: input: stickThreshold: must be a number between 0 and 1"},
             Case{R"({"buttons": []})", "p.json: input: buttons: must map button names to their bindings"},
             Case{R"({"buttons": {"Jump": "Space"}})",
                  "p.json: input: buttons.Jump: must be an object with \"keys\" and \"pad\" lists"},
             Case{R"({"buttons": {"Jump": {"keys": "Space"}}})",
                  "p.json: input: buttons.Jump.keys: must be a list of names"},
             Case{R"({"buttons": {"Jump": {"keys": ["Space", 3]}}})",
                  "p.json: input: buttons.Jump.keys[1]: must be a name in quotes"},
             Case{R"({"buttons": {"Jump": {"key": ["Space"]}}})",
                  "p.json: input: buttons.Jump.key: unknown field (expected \"keys\" or \"pad\")"},
             Case{R"({"button": {}})",
                  "p.json: input: button: unknown field (expected \"buttons\" or \"stickThreshold\")"},
         }) {
        LogCapture log;
        InputSettings s = readInputSettings(nlohmann::json::parse(c.json), "p.json: input");
        EXPECT_TRUE(log.contains(c.error))
            << c.json << (log.lines().empty() ? "" : " -> " + log.lines()[0].text);
        EXPECT_EQ(s.buttons["Jump"].keys, (std::vector<std::string>{"Space", "W", "Up"})) << c.json;
    }
}
