// Whole `umbral` processes: what a player's terminal shows, the log file, the exit status on a
// missing display and on SIGINT/SIGTERM.
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "headless_options.h"
#include "umbral_process.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
namespace fs = std::filesystem;

const std::string tutorialReplay = std::string(UMBRAL_CONTENT_DIR) + "/replays/tutorial.input";
// Frames enough for the tutorial replay to clear the level, and a run long enough never to end on its own.
constexpr const char* clearFrames = "1900";
constexpr const char* endlessFrames = "100000000";

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class UmbralRun : public testing::Test {
  protected:
    void SetUp() override { fs::create_directories(saves); }
    void TearDown() override { fs::remove_all(saves); }
    const fs::path saves = test::tempPath("process-saves");
};

TEST_F(UmbralRun, APlayedLevelPrintsNothingAndKeepsItsLogInTheSaveFolder) {
    test::UmbralProcess quiet({"--headless", "--scene", "tutorial", "--input", tutorialReplay, "--frames",
                               clearFrames, "--save-dir", saves.string()});
    ASSERT_EQ(quiet.finish(), 0) << quiet.err();
    EXPECT_EQ(quiet.out(), "");
    EXPECT_EQ(quiet.err(), "");
    const std::string log = fileText(saves / "umbral.log");
    EXPECT_NE(log.find("Movement enabled from Player\n"), std::string::npos) << log;
    EXPECT_NE(log.find("tutorial new times: "), std::string::npos) << log;

    test::UmbralProcess verbose({"--headless", "--scene", "tutorial", "--input", tutorialReplay, "--frames",
                                 clearFrames, "--save-dir", saves.string(), "--verbose"});
    ASSERT_EQ(verbose.finish(), 0) << verbose.err();
    EXPECT_EQ(verbose.out(), fileText(saves / "umbral.log"));
    EXPECT_EQ(fileText(saves / "umbral.previous.log"), log);
}

TEST_F(UmbralRun, AWindowWithoutADisplayIsRefusedInOneLine) {
    test::UmbralProcess run({"--scene", "demo", "--save-dir", saves.string()},
                            {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.finish(), 1);
    EXPECT_EQ(run.out(), "");
    EXPECT_EQ(run.err(), "umbral: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                         "--headless runs without one\n");
    EXPECT_FALSE(fs::exists(saves / "prefs")); // nothing was started
}

struct StopCase {
    std::string name;
    bool headless;
    int signal;
    int status;
};

class StopSignal : public UmbralRun, public testing::WithParamInterface<StopCase> {};

// A headless run is stopped once the tutorial replay has cleared the level (its times are saved),
// a window once the level runs; the store must load whole, as it was committed.
TEST_P(StopSignal, EndsTheRunWithItsStatusAndKeepsTheSaves) {
    const StopCase& c = GetParam();
    std::vector<std::string> args{"--scene", "tutorial", "--save-dir", saves.string(), "--verbose"};
    if (c.headless)
        args.insert(args.end(), {"--headless", "--input", tutorialReplay, "--frames", endlessFrames});
    test::UmbralProcess run(args);
    ASSERT_TRUE(run.waitForLine(c.headless ? "tutorial new times: " : "Movement enabled from Player"))
        << run.err();
    run.signal(c.signal);
    EXPECT_EQ(run.finish(), c.status) << run.err();
    EXPECT_EQ(run.err(), "");

    engine::LogCapture log;
    engine::Prefs store(saves);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_GE(store.getInt("tutorial_rooms"), 1); // the level was entered
    if (c.headless) {
        EXPECT_EQ(store.getInt("tutorial_cleared"), 1);
        EXPECT_GT(store.getFloat("tutorial_time[0]"), 0);
    }
    for (const auto& entry : fs::directory_iterator(saves))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         testing::Values(StopCase{"HeadlessInterrupt", true, SIGINT, 130},
                                         StopCase{"HeadlessTerminate", true, SIGTERM, 143},
                                         StopCase{"WindowInterrupt", false, SIGINT, 130},
                                         StopCase{"WindowTerminate", false, SIGTERM, 143}),
                         [](const auto& p) { return p.param.name; });

} // namespace
