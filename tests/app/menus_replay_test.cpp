// The whole game from the logos with no --scene flag, by touch alone: the second protagonist chosen, the
// tutorial opened from the map and played to its end, and the map back, paged to the tutorial, with the
// new time on its board.
#include "app/app.h"
#include "engine/prefs/prefs.h"
#include "headless_options.h"

#include <gtest/gtest.h>

namespace {

const std::string replay = std::string(UMBRAL_CONTENT_DIR) + "/replays/menus.input";

} // namespace

TEST(MenusReplay, FromTheLogosThroughTheMapIntoTheTutorialAndBackWithItsTime) {
    const struct {
        long frame;
        const char* scene;
    } steps[] = {{30, "logos"},          {160, "intro"},    {250, "title"},         {300, "character_select"},
                 {420, "StageSelect 1"}, {600, "tutorial"}, {2400, "StageSelect 1"}};
    for (const auto& step : steps)
        EXPECT_EQ(test::replayStateAfter("", step.frame, "menus")["scene"], step.scene)
            << "frame " << step.frame;
    EXPECT_EQ(test::replayStateAfter("", 380, "menus")["characterSelect"]["sex"], 1)
        << "Ilyanqui, the second";
    // Back on the map it opens on the first level not cleared yet.
    EXPECT_EQ(test::replayStateAfter("", 2300, "menus")["levelBrowser"]["currentLevel"], 1);

    const auto saves = test::tempPath("menus-saves");
    std::filesystem::remove_all(saves);
    const auto stateFile = test::tempPath("menus.json");
    app::Options o = test::headless("", 2400);
    o.saveDir = saves.string();
    o.inputScript = replay;
    o.stateFile = stateFile.string();
    ASSERT_EQ(app::App(o).run(), 0);
    std::ifstream in(stateFile);
    const auto state = nlohmann::json::parse(in);
    engine::Prefs store(saves);
    EXPECT_EQ(store.getInt("tutorial_cleared"), 1);
    const float time = store.getFloat("tutorial_time[0]");
    EXPECT_EQ(time, store.getFloat("tutorial_lastTime")) << "the clear is the best time";
    const int seconds = static_cast<int>(time);
    char shown[16];
    std::snprintf(shown, sizeof shown, "00:00:%02d", seconds);
    EXPECT_EQ(state["levelBrowser"]["currentLevel"], 0) << "paged back to the tutorial";
    EXPECT_EQ(state["stageSelect"]["showingBestTimes"], true);
    EXPECT_EQ(state["levelBrowser"]["yourTime"], shown);
    EXPECT_EQ(state["levelBrowser"]["times"].get<std::string>().substr(0, 8), shown) << "first on the board";
    std::filesystem::remove_all(saves);
    std::filesystem::remove(stateFile);
}
