/*
 * Feeds argument lists to parseOptions and checks both outcomes: filled options for a good command
 * line, or no options and an error text for a bad one. Good lines are checked field by field,
 * including the defaults of flags left out, and bad ones by their exact message. Nothing is
 * started or opened by the tests themselves.
 */
#include "app/options.h"

#include <gtest/gtest.h>

using app::Options;
using app::parseOptions;

TEST(Options, GoodCommandLines) {
    auto r = parseOptions({"--headless", "--scene", "demo", "--frames", "600", "--state", "out.json",
                           "--screenshot", "a.png@120", "--screenshot", "dir@x/b.png@5", "--save-dir", "D"});
    ASSERT_TRUE(r.options) << r.error;
    // Refers into r, which must stay alive. The later parses use variables of their own, so the
    // checks on o.sex and o.verbose still see this first line, where neither flag was given.
    const Options& o = *r.options;
    EXPECT_EQ(o.mode, Options::Mode::Headless);
    EXPECT_EQ(o.scene, "demo");
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.stateFile, "out.json");
    EXPECT_EQ(o.saveDir, "D");
    ASSERT_EQ(o.screenshots.size(), 2u);
    // The split is at the last @: "dir@x/b.png@5" gives the file "dir@x/b.png" and frame 5.
    EXPECT_EQ(o.screenshots[1].file, "dir@x/b.png");
    EXPECT_EQ(o.screenshots[1].frame, 5);

    EXPECT_FALSE(o.sex);
    auto sexed = parseOptions({"--headless", "--frames", "1", "--sex", "Male"});
    ASSERT_TRUE(sexed.options) << sexed.error;
    EXPECT_EQ(sexed.options->sex, game::Sex::Male);

    EXPECT_FALSE(o.verbose);
    auto verbose = parseOptions({"--headless", "--frames", "1", "--verbose"});
    ASSERT_TRUE(verbose.options) << verbose.error;
    EXPECT_TRUE(verbose.options->verbose);

    auto v = parseOptions({"--validate", "some/dir"});
    ASSERT_TRUE(v.options);
    EXPECT_EQ(v.options->mode, Options::Mode::Validate);
    EXPECT_EQ(v.options->content, "some/dir");

    auto replay = parseOptions({"--headless", "--replay", "best.replay", "--state", "out.json"});
    ASSERT_TRUE(replay.options) << replay.error; // its frames are the recorded run's
    EXPECT_EQ(replay.options->replay, "best.replay");
    // No --frames was given, so the field holds -1.
    EXPECT_EQ(replay.options->frames, -1);
    auto watched = parseOptions({"--replay", "best.replay"});
    ASSERT_TRUE(watched.options) << watched.error;
    EXPECT_EQ(watched.options->mode, Options::Mode::Play);

    auto t = parseOptions({"tool", "Debug_SearchRooms", "--level", "1"});
    ASSERT_TRUE(t.options);
    // What follows "tool" is handed on as it stands, flags included.
    EXPECT_EQ(t.options->toolArgs, (std::vector<std::string>{"Debug_SearchRooms", "--level", "1"}));
}

TEST(Options, BadCommandLinesNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Frames are numbered from 0, so with --frames 10 the last is 9 and a screenshot at 10 is
    // refused. Numbers must be whole words, which rules out "10x", and the value of --sex is
    // case-sensitive, which rules out "male".
    const std::vector<Case> cases = {
        {{"--bogus"}, "umbral: unknown flag '--bogus' (see umbral --help)"},
        {{"--headless"}, "umbral: --headless needs --frames N"},
        {{"--headless", "--frames", "-3"}, "umbral: --frames needs a whole number of frames, 0 or more"},
        {{"--headless", "--frames", "10x"}, "umbral: --frames needs a whole number of frames, 0 or more"},
        {{"--headless", "--frames", "1", "--screenshot", "a.png"},
         "umbral: --screenshot 'a.png' is not FILE@FRAME"},
        {{"--scene"}, "umbral: --scene needs a scene name"},
        {{"--headless", "--frames", "10", "--screenshot", "a.png@10"},
         "umbral: --screenshot a.png@10 is past the last frame (9)"},
        {{"--frames", "3"}, "umbral: --frames, --input, --state and --screenshot only work with --headless"},
        {{"--validate", "--dump-save"}, "umbral: --dump-save cannot be combined with other modes"},
        {{"--sex"}, "umbral: --sex needs Male or Female"},
        {{"--sex", "male"}, "umbral: --sex 'male' is not Male or Female"},
        {{"--replay"}, "umbral: --replay needs a replay file"},
        {{"--headless", "--replay", "r", "--input", "i"},
         "umbral: --replay plays the recorded input, scene and protagonist; --input, --scene and --sex "
         "cannot "
         "be added"},
        {{"--validate", "--replay", "r"}, "umbral: --replay plays in a window or with --headless only"},
    };
    for (const auto& c : cases) {
        auto r = parseOptions(c.args);
        // Several cases share a first argument, so this label alone may not single one out; the
        // message compared next does.
        EXPECT_FALSE(r.options) << c.args.front();
        EXPECT_EQ(r.error, c.error);
    }
}
