// Every shipped level played from its first room to its end by its committed replay: the rooms entered
// one after another with none skipped, every room type of the level met, the level cleared with its time
// stored, and after a second run the board holds both times, best first.
#include "engine/prefs/prefs.h"
#include "game/flow/flow_controller.h"
#include "game/levels/flow_enums.h"
#include "scene_run.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct LevelReplay {
    std::string scene;
    long frames; // enough for the replay to clear the level, with some to spare
};

const LevelReplay levels[] = {
    {"tutorial", 2000},
    {"nivel1", 6800},
    {"nivel2", 4600},
    {"nivel3", 6600},
};

// What one run of a replay saw, up to the moment the level was cleared.
struct Walk {
    std::vector<int> rooms; // each room index as it was entered (again after a respawn further back)
    std::set<game::RoomType> typesMet, typesInLevel;
    size_t roomCount = 0;
    bool cleared = false;
};

// Runs share one save folder, so a second run finds the first one's times.
Walk play(const LevelReplay& level) {
    test::SceneRun run(level.scene, std::string(UMBRAL_CONTENT_DIR) + "/replays/" + level.scene + ".input",
                       true);
    const auto* store = run.engine().system<engine::Prefs>();
    // Cleared once the board gains a time: the cleared flag may stand from an earlier run.
    int timesBefore = 0;
    while (store->hasKey(level.scene + "_time[" + std::to_string(timesBefore) + "]"))
        ++timesBefore;
    const std::string newTime = level.scene + "_time[" + std::to_string(timesBefore) + "]";
    Walk walk;
    for (long f = 0; f < level.frames && !walk.cleared; ++f) {
        const auto flow = game::FlowController::Instance;
        if (flow && run.engine().activeSceneName() == level.scene) {
            walk.roomCount = flow->rooms.size();
            for (const auto& room : flow->rooms)
                walk.typesInLevel.insert(room->roomType);
            if (walk.rooms.empty() || walk.rooms.back() != flow->currentRoomIndex) {
                walk.rooms.push_back(flow->currentRoomIndex);
                walk.typesMet.insert(flow->rooms.at(flow->currentRoomIndex)->roomType);
            }
        }
        run.frame();
        walk.cleared = store->hasKey(newTime) && store->getInt(level.scene + "_cleared") == 1;
    }
    return walk;
}

class LevelReplays : public testing::TestWithParam<LevelReplay> {};

TEST_P(LevelReplays, EnterEveryRoomInOrderAndClearTheLevelWithItsTimeOnTheBoard) {
    const auto& level = GetParam();
    const auto saves = test::tempPath("scene-run-saves");
    std::filesystem::remove_all(saves);
    const Walk first = play(level);
    ASSERT_TRUE(first.cleared) << level.scene << " not cleared in " << level.frames << " frames";
    ASSERT_FALSE(first.rooms.empty());
    EXPECT_EQ(first.rooms.front(), 0);
    for (size_t i = 1; i < first.rooms.size(); ++i)
        EXPECT_LE(first.rooms[i], first.rooms[i - 1] + 1)
            << "a room skipped after room " << first.rooms[i - 1];
    std::set<int> entered(first.rooms.begin(), first.rooms.end());
    EXPECT_EQ(entered.size(), first.roomCount) << "every room entered";
    EXPECT_EQ(first.typesMet, first.typesInLevel);

    EXPECT_TRUE(play(level).cleared);
    engine::Prefs store(saves);
    ASSERT_TRUE(store.hasKey(level.scene + "_time[0]"));
    ASSERT_TRUE(store.hasKey(level.scene + "_time[1]"));
    EXPECT_LE(store.getFloat(level.scene + "_time[0]"), store.getFloat(level.scene + "_time[1]"));
    std::filesystem::remove_all(saves);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelReplays, testing::ValuesIn(levels),
                         [](const testing::TestParamInfo<LevelReplay>& p) { return p.param.scene; });

} // namespace
