// The shipped tutorial, played to its end by its committed replay: cleared, timed, and a second
// clear adds a second best time.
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
    run();
    {
        engine::Prefs store(saves);
        EXPECT_EQ(store.getInt("tutorial_cleared"), 1);
        EXPECT_EQ(store.getInt("tutorial_rooms"), 4);
        EXPECT_TRUE(store.hasKey("tutorial_time[0]"));
        EXPECT_FALSE(store.hasKey("tutorial_time[1]"));
        EXPECT_GT(store.getFloat("tutorial_lastTime"), 10.f);
    }
    run();
    engine::Prefs store(saves);
    EXPECT_TRUE(store.hasKey("tutorial_time[1]"));
    EXPECT_LE(store.getFloat("tutorial_time[0]"), store.getFloat("tutorial_time[1]"));
    std::ifstream in(state);
    const auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["scene"], "tutorial"); // the level end loads the level again until menus exist
    std::filesystem::remove_all(saves);
    std::filesystem::remove(state);
}
