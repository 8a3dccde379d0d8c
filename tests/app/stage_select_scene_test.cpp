// The stage-select scene played by its committed replay: the best-times board shown and hidden by
// touch, a double tap on the second room group's point opening the tutorial at that group's first room;
// and the play button chosen with the keyboard alone.
#include "app/app.h"
#include "headless_options.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

nlohmann::json stateAfter(long frames, const std::string& script) {
    const auto state = test::tempPath("stage-select-" + std::to_string(frames) + ".json");
    app::Options o = test::headless("StageSelect 1", frames);
    o.inputScript = script;
    auto j = test::stateOfRun(o, state);
    std::filesystem::remove(state);
    return j;
}

const std::string replay = std::string(UMBRAL_CONTENT_DIR) + "/replays/stage_select.input";

} // namespace

TEST(StageSelectScene, TheReplayShowsTheBoardThenOpensTheTutorialAtTheSecondGroup) {
    const auto board = stateAfter(100, replay);
    EXPECT_EQ(board["scene"], "StageSelect 1");
    const auto& map = board["stageSelect"];
    EXPECT_EQ(map["showingBestTimes"], true);
    EXPECT_EQ(map["selectedLevel"], "tutorial");
    // The road walked in as the map opened, one footprint a tenth of a second, six between two points.
    EXPECT_EQ(map["footprints"], 15);
    EXPECT_EQ(map["cursor"], nlohmann::json::array({160.0, 196.0}));
    // A first run: the board holds the tutorial's times to beat; nothing is cleared, so no paging.
    const auto& browser = board["levelBrowser"];
    EXPECT_EQ(browser["title"], "PUNTAJES ALTOS");
    EXPECT_EQ(browser["times"], "00:01:15\n00:01:40\n00:02:10");
    EXPECT_EQ(browser["yourTime"], "00:02:10");
    EXPECT_EQ(browser["nextArrow"], false);

    // Between the two taps: the cursor is on the second point, nothing is loading yet.
    const auto firstTap = stateAfter(190, replay);
    EXPECT_EQ(firstTap["scene"], "StageSelect 1");
    EXPECT_EQ(firstTap["stageSelect"]["showingBestTimes"], false);
    EXPECT_EQ(firstTap["stageSelect"]["roomGroupToLoadIndex"], 1);
    EXPECT_EQ(firstTap["stageSelect"]["cursor"], nlohmann::json::array({600.0, 272.0}));
    EXPECT_EQ(firstTap["stageSelect"]["roomIndexToGo"], -1);
    EXPECT_EQ(firstTap["levelBrowser"]["title"], "Tutorial");

    const auto opened = stateAfter(400, replay);
    EXPECT_EQ(opened["scene"], "tutorial");
    EXPECT_EQ(opened["flow"]["currentRoomIndex"], 2); // Group B begins at room 2
}

TEST(StageSelectScene, ThePlayButtonOpensTheTutorialAtItsFirstRoomFromTheKeyboard) {
    const auto script = test::tempPath("stage-select-keys.input");
    std::ofstream(script) << "40 key down Return\n42 key up Return\n";
    const auto opened = stateAfter(300, script.string());
    std::filesystem::remove(script);
    EXPECT_EQ(opened["scene"], "tutorial");
    EXPECT_EQ(opened["flow"]["currentRoomIndex"], 0);
}
