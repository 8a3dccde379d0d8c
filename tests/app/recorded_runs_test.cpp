// Every level run is recorded in the save folder; the best one plays back to the live run's end, races
// the next runs as splits, and an assisted run never takes its place.
#include "app/app.h"
#include "engine/prefs/prefs.h"
#include "game/replays/best_run_board.h"
#include "game/replays/replay_file.h"
#include "game/replays/split_label.h"
#include "headless_options.h"
#include "umbral_process.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
namespace fs = std::filesystem;

const std::string tutorialInput = std::string(UMBRAL_CONTENT_DIR) + "/replays/tutorial.input";

struct RecordedRuns : ::testing::Test {
    fs::path saves = test::tempPath("recorded-runs");
    fs::path state = test::tempPath("recorded-runs-state.json");
    void SetUp() override { fs::remove_all(saves); }
    void TearDown() override {
        fs::remove_all(saves);
        fs::remove(state);
    }

    // A headless run: the tutorial fed `input`, or the replay `replay`; its state file.
    nlohmann::json run(long frames, const std::string& input, const fs::path& folder,
                       const std::string& replay = {}) {
        app::Options o = test::headless(replay.empty() ? "tutorial" : "", frames);
        o.saveDir = folder.string();
        o.inputScript = input;
        o.replay = replay;
        return test::stateOfRun(o, state);
    }
    game::Replay kept(const fs::path& file) {
        auto loaded = game::LoadReplay(file, "");
        EXPECT_TRUE(loaded.replay) << loaded.problem;
        return loaded.replay.value_or(game::Replay{});
    }
    fs::path best() const { return game::BestReplayFile(saves, "tutorial"); }
    fs::path last() const { return game::LastReplayFile(saves, "tutorial"); }
};

// The tutorial's input, every line `frames` later: the same run, slower.
std::string lateInput(long frames) {
    std::ifstream in(tutorialInput);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find(' ');
        out << std::stol(line.substr(0, space)) + frames << line.substr(space) << "\n";
    }
    const std::string file = test::tempPath("late.input").string();
    std::ofstream(file) << out.str();
    return file;
}

} // namespace

TEST_F(RecordedRuns, TheBestRunOfTwoPlaysBackToTheLiveRunsEndState) {
    run(2000, tutorialInput, saves);
    const game::Replay first = kept(best());
    ASSERT_TRUE(first.clearTime);
    EXPECT_EQ(first.scene, "tutorial");
    EXPECT_EQ(first.splits.size(), 3u); // three room exits before the gate
    run(2000, tutorialInput, saves);    // as fast, so no new best: the first run stays the best
    EXPECT_EQ(kept(best()).clearTime, first.clearTime);
    EXPECT_EQ(kept(best()).input, first.input);

    // The live run, cut where the recording ended (the gate loads the next scene), in a fresh folder.
    nlohmann::json live = run(first.frames, tutorialInput, saves / "fresh");
    const nlohmann::json played = run(-1, "", saves / "watch", best().string());
    EXPECT_EQ(live["run"]["frames"], first.frames);
    live.erase("run"); // the recorder's own entry: a replay records nothing
    EXPECT_EQ(played, live);
    EXPECT_EQ(played["frame"], first.frames);
    EXPECT_FALSE(fs::exists(saves / "watch" / "prefs")); // a replay saves nothing
}

TEST_F(RecordedRuns, ASlowerRunSeesItsSplitAgainstTheBestRun) {
    run(2000, tutorialInput, saves);
    // 40 frames late: the first room is left about two thirds of a second behind the best run.
    const nlohmann::json behind = run(450, lateInput(40), saves);
    const game::Replay fast = kept(best()), slow = kept(last());
    ASSERT_EQ(slow.splits.size(), 1u);
    const float difference = slow.splits[0].seconds - fast.splitFor(0)->seconds;
    EXPECT_GT(difference, 0.6f);
    EXPECT_LT(difference, 0.75f);
    EXPECT_EQ(behind["split"], game::SplitText(difference));
    EXPECT_EQ(kept(best()).clearTime, fast.clearTime);
}

TEST_F(RecordedRuns, AFasterAssistedRunIsMarkedAndKeepsTheBestTimeAndRun) {
    run(2000, lateInput(40), saves);
    const game::Replay unassisted = kept(best());
    {
        engine::Prefs store(saves);
        store.setInt("assist_noDamage", 1);
    }
    run(2000, tutorialInput, saves); // 40 frames faster, with an assist on
    const game::Replay assisted = kept(last());
    EXPECT_TRUE(assisted.clearTime);
    EXPECT_TRUE(assisted.assisted);
    EXPECT_TRUE(assisted.assists.noDamage); // played back with the assist it was made with
    engine::Prefs store(saves);
    ASSERT_TRUE(store.hasKey("tutorial_assistedTime"));
    EXPECT_LT(store.getFloat("tutorial_assistedTime"), *unassisted.clearTime - 0.5f);
    EXPECT_EQ(store.getFloat("tutorial_lastTime"), store.getFloat("tutorial_assistedTime"));
    EXPECT_EQ(store.getInt("tutorial_lastTimeAssisted"), 1);
    EXPECT_EQ(store.getFloat("tutorial_time[0]"), *unassisted.clearTime);
    for (int i = 0; i < 3; ++i) // the rest are the map's times to beat, seeded on its first visit
        EXPECT_NE(store.getFloat("tutorial_time[" + std::to_string(i) + "]"),
                  store.getFloat("tutorial_assistedTime"));
    EXPECT_EQ(kept(best()).input, unassisted.input);
}

TEST(RecordedRun, OfOtherContentIsRefusedNamingTheFile) {
    const fs::path saves = test::tempPath("other-content");
    fs::remove_all(saves);
    game::Replay other;
    other.scene = "tutorial";
    other.content = "0000000000000000";
    const fs::path file = saves / "other.replay";
    ASSERT_EQ(game::WriteReplay(file, other), "");
    test::UmbralProcess p({"--headless", "--replay", file.string(), "--save-dir", saves.string()});
    EXPECT_EQ(p.finish(), 2);
    EXPECT_NE(p.err().find("umbral: " + file.string() +
                           ": recorded with other content (content 0000000000000000, "
                           "this game's is "),
              std::string::npos)
        << p.err();
    fs::remove_all(saves);
}

TEST_F(RecordedRuns, TheBoardShowsTheBestRunAndPlaysItLeavingTheSavesAsTheyWere) {
    run(1810, tutorialInput, saves);
    const game::Replay best = kept(game::BestReplayFile(saves, "tutorial"));
    // The board's button, then "Watch best run" under the splits; the run plays to its end and the map
    // comes back.
    const std::string taps = test::tempPath("watch.input").string();
    // The map opens on the first level not cleared: the previous arrow brings the tutorial back.
    std::ofstream(taps) << "20 touch down 0 0.711 0.174\n22 touch up 0\n"
                           "60 touch down 0 0.828 0.836\n62 touch up 0\n"
                           "120 touch down 0 0.828 0.578\n122 touch up 0\n";
    auto onTheMap = [&](long frames) {
        app::Options o = test::headless("StageSelect 1", frames);
        o.saveDir = saves.string();
        o.inputScript = taps;
        return test::stateOfRun(o, state);
    };
    const nlohmann::json board = onTheMap(100);
    EXPECT_EQ(board["bestRun"]["shown"], true);
    EXPECT_EQ(board["bestRun"]["watch"], true);
    const std::string splits = board["bestRun"]["splits"];
    EXPECT_EQ(splits, "MEJOR CARRERA\nS1 " + game::SplitTimeText(best.splits[0].seconds) + "   S2 " +
                          game::SplitTimeText(best.splits[1].seconds) + "\nS3 " +
                          game::SplitTimeText(best.splits[2].seconds) + "\nMeta " +
                          game::SplitTimeText(*best.clearTime));

    // The map's first visit seeded its times to beat.
    const std::string prefsBefore = [&] {
        std::ifstream in(saves / "prefs", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const nlohmann::json watching = onTheMap(900);
    EXPECT_EQ(watching["scene"], "tutorial");
    EXPECT_EQ(watching["flow"]["currentRoomIndex"], 1);
    const nlohmann::json back = onTheMap(122 + best.frames + 10);
    EXPECT_EQ(back["scene"], "StageSelect 1");
    std::ifstream in(saves / "prefs", std::ios::binary);
    const std::string prefsAfter(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(prefsAfter, prefsBefore); // the watched clear is no clear of the player's
    fs::remove(taps);
}

TEST_F(RecordedRuns, ThePausePanelsSpeedButtonSlowsTheLevelOnceItRunsAgain) {
    // Paused at frame 10, the speed button (100 % to 70 %) tapped, running again from frame 31.
    const std::string pauses = "10 key down Escape\n11 key up Escape\n30 key down Escape\n31 key up Escape\n";
    const std::string tap = "20 touch down 0 0.668 0.778\n22 touch up 0\n";
    auto clockAfter = [&](const std::string& script) {
        const std::string file = test::tempPath("speed.input").string();
        std::ofstream(file) << script;
        const float t = run(92, file, saves)["levelTimer"]["timeElapsed"];
        fs::remove(file);
        return t;
    };
    const float full = clockAfter(pauses);
    fs::remove_all(saves);
    const float slowed = clockAfter(pauses.substr(0, 36) + tap + pauses.substr(36));
    EXPECT_NEAR(full - slowed, 0.3f * 61 / 60, 0.3f / 60);
    engine::Prefs store(saves);
    EXPECT_EQ(store.getInt("assist_speed"), 70);
    EXPECT_TRUE(kept(last()).assisted);
}

TEST_F(RecordedRuns, ARunOpenedFromTheMapRacesTheBestRunWithItsGhostAndTheOptionHidesIt) {
    run(1810, tutorialInput, saves);
    // The map's play button on the tutorial: the same first room as the run that set the best time.
    const std::string play = test::tempPath("play.input").string();
    std::ofstream(play) << "10 touch down 0 0.711 0.174\n12 touch up 0\n" // back to the tutorial
                           "30 touch down 0 0.828 0.690\n32 touch up 0\n";
    auto fromTheMap = [&] {
        app::Options o = test::headless("StageSelect 1", 60);
        o.saveDir = saves.string();
        o.inputScript = play;
        return test::stateOfRun(o, state);
    };
    const nlohmann::json racing = fromTheMap();
    EXPECT_EQ(racing["scene"], "tutorial");
    EXPECT_EQ(racing["run"]["recording"], true);
    EXPECT_EQ(racing["run"]["racing"], true);
    EXPECT_EQ(racing["run"]["ghostShown"], true);
    {
        engine::Prefs store(saves);
        store.setInt("ghost", 0); // what the pause panel's ghost button stores
    }
    const nlohmann::json hidden = fromTheMap();
    EXPECT_EQ(hidden["run"]["racing"], true);
    EXPECT_EQ(hidden["run"]["ghostShown"], false);
    fs::remove(play);
}

struct ShippedLevel {
    const char* scene;
    long frames; // enough for its committed replay to clear it
};

class EveryLevelsRecordedRun : public ::testing::TestWithParam<ShippedLevel> {};

// Each shipped level's clear, recorded, plays back to the state the live run had when it left the level.
TEST_P(EveryLevelsRecordedRun, PlaysBackToTheLiveRunsState) {
    const ShippedLevel& level = GetParam();
    const fs::path saves = test::tempPath(std::string("level-run-") + level.scene);
    const fs::path state = test::tempPath(std::string("level-run-") + level.scene + ".json");
    fs::remove_all(saves);
    auto run = [&](long frames, const fs::path& folder, const std::string& replay) {
        app::Options o = test::headless(replay.empty() ? level.scene : "", frames);
        o.saveDir = folder.string();
        if (replay.empty())
            o.inputScript = std::string(UMBRAL_CONTENT_DIR) + "/replays/" + level.scene + ".input";
        o.replay = replay;
        return test::stateOfRun(o, state);
    };
    run(level.frames, saves / "first", "");
    const auto best = game::LoadReplay(game::BestReplayFile(saves / "first", level.scene), "");
    ASSERT_TRUE(best.replay) << best.problem;
    ASSERT_TRUE(best.replay->clearTime);
    nlohmann::json live = run(best.replay->frames, saves / "live", "");
    live.erase("run");
    EXPECT_EQ(run(-1, saves / "replay", game::BestReplayFile(saves / "first", level.scene).string()), live);
    fs::remove_all(saves);
    fs::remove(state);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelsRecordedRun,
                         ::testing::Values(ShippedLevel{"tutorial", 2000}, ShippedLevel{"nivel1", 6400},
                                           ShippedLevel{"nivel2", 4600}, ShippedLevel{"nivel3", 6600}),
                         [](const auto& c) { return std::string(c.param.scene); });
