// The shipped tutorial, played to its end by its committed replay: cleared, timed, back on the map, and a
// second clear adds a second best time.
#include "app/app.h"
#include "engine/prefs/prefs.h"
#include "headless_options.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(TutorialReplay, ReachesTheEndAndStoresTheClearTime) {
    const auto saves = test::tempPath("tutorial-saves");
    std::filesystem::remove_all(saves);
    const auto state = test::tempPath("tutorial.json");
    auto run = [&] {
        app::Options o = test::headless("tutorial", 2000);
        o.saveDir = saves.string();
        o.inputScript = std::string(UMBRAL_CONTENT_DIR) + "/replays/tutorial.input";
        o.stateFile = state.string();
        ASSERT_EQ(app::App(o).run(), 0);
    };
    // The first time to beat: the map seeds them on its first visit, after the first clear.
    constexpr float firstTimeToBeat = 75;
    run();
    {
        engine::Prefs store(saves);
        EXPECT_EQ(store.getInt("tutorial_cleared"), 1);
        EXPECT_EQ(store.getInt("tutorial_rooms"), 4);
        EXPECT_GT(store.getFloat("tutorial_lastTime"), 10.f);
        EXPECT_EQ(store.getFloat("tutorial_time[0]"), store.getFloat("tutorial_lastTime"));
        EXPECT_EQ(store.getFloat("tutorial_time[1]"), firstTimeToBeat);
    }
    run();
    engine::Prefs store(saves);
    EXPECT_LE(store.getFloat("tutorial_time[0]"), store.getFloat("tutorial_time[1]"));
    EXPECT_LT(store.getFloat("tutorial_time[1]"), firstTimeToBeat)
        << "both clears ahead of the times to beat";
    std::ifstream in(state);
    const auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["scene"], "StageSelect 1"); // the level end goes back to the map
    std::filesystem::remove_all(saves);
    std::filesystem::remove(state);
}

namespace {

const nlohmann::json* enemyNamed(const nlohmann::json& state, const std::string& name) {
    for (const auto& e : state["enemies"])
        if (e["name"] == name) return &e;
    return nullptr;
}

} // namespace

TEST(TutorialReplay, StrikesDownTheRoadMinionAndSlipsPastTheNightWatchHidden) {
    const auto road = test::replayStateAfter("tutorial", 420);
    const auto* minion = enemyNamed(road, "RoadMinion");
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ((*minion)["hp"], 0);
    EXPECT_EQ(road["flow"]["currentRoomIndex"], 0); // no death on the way

    const auto hidden = test::replayStateAfter("tutorial", 1150);
    EXPECT_EQ(hidden["player"]["canBeSeen"], false); // waiting in the bush while the watch passes
    const auto past = test::replayStateAfter("tutorial", 1400);
    const auto* watch = enemyNamed(past, "NightWatch");
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ((*watch)["behaviour"], "patrolling"); // it never gave chase
    EXPECT_GT(past["player"]["position"][0].get<float>(), 105.f);
    EXPECT_EQ(past["flow"]["currentRoomIndex"], 2);
}
