/*
 * Writes a small content folder with one wave record, one level record and one scene, then reads
 * the level back or runs the validator over it. Rooms and room groups are kept as JSON text, so a
 * case can break one part and leave the rest sound. The fixture registers the types first; write()
 * then replaces the level record and the scene, and problems() opens the folder anew and returns
 * the validator's messages as text. The scene repeats the rooms of the record, which is why one
 * bad room can be reported twice.
 */
#include "engine/content/validator.h"
#include "engine/ui/register_ui.h"
#include "game/dialogue/register_dialogue.h"
#include "game/flow/register_flow.h"
#include "game/flow/timer_checks.h"
#include "game/foundation/register_foundation.h"
#include "game/levels/level_checks.h"
#include "game/levels/level_data.h"
#include "game/levels/register_levels.h"
#include "game/waves/register_waves.h"
#include "tests/engine/content/content_dir.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// The shape the flow controller's data has in a level scene.
struct FlowControllerShape : engine::Component {
    // The fixture registers this shape under the type name FlowController, and its two field names
    // must match the keys in the scene JSON and in the expected messages.
    engine::RecordRef<LevelData> levelData;
    RoomList rooms;
};

// Saved as records/waves/gate.json, which the Defense room below refers to as waves/gate.
constexpr const char* gate =
    R"({"type": "WaveData", "maxEnemiesInStage": 2, "survivalGoal": "Time", "duration": 30,
  "waves": [{"enemyType": "Slinger", "timeToNextSpawn": 1.5, "spawnPointIndex": 1}]})";

// Room 0 closes its group with lastRoomInGroup. Rooms 1 and 2 carry no such mark, so the end of
// the list closes theirs: two groups, 0 to 0 and 1 to 2.
constexpr const char* threeRooms = R"([
  {"roomType": "Platformer", "startingPoint": "Start", "lastRoomInGroup": true},
  {"roomType": "Defense", "waveData": "waves/gate", "exitSide": "Up"},
  {"roomType": "Cutscene", "cutsceneDialogues": [{"npcDialogue": "Start", "speechStrings": ["Hola", "Adios"]}]}])";

// The groups that threeRooms makes, so this pair is the sound content that the failing cases
// depart from.
constexpr const char* twoGroups = R"([{"name": "Group A", "firstRoomIndex": 0, "lastRoomIndex": 0},
                                      {"name": "Group B", "firstRoomIndex": 1, "lastRoomIndex": 2}])";

struct Levels : ::testing::Test {
    test::ContentDir dir;
    engine::TypeRegistry registry;

    // The types go into the registry before any content is opened with it. The last call leaves a
    // sound level on disk, so a test that needs nothing special can read it at once.
    Levels() {
        registerFoundation(registry);
        registerWaves(registry);
        registerDialogue(registry);
        registerLevels(registry);
        registerFlow(registry);
        engine::registerUi(registry);
        registry.component<FlowControllerShape>("FlowController")
            .field("levelData", &FlowControllerShape::levelData)
            .field("rooms", &FlowControllerShape::rooms);
        dir.write("project.json", R"({"scenes": ["lvl"]})");
        dir.write("records/waves/gate.json", gate);
        write(threeRooms, twoGroups);
    }

    // An empty sceneRooms gives the scene the same rooms as the record; a different list makes the
    // two disagree.
    void write(const std::string& rooms, const std::string& groups, const std::string& sceneRooms = "",
               const std::string& timer = R"({"type": "LevelTimer"})") {
        dir.write("records/levels.json",
                  R"({"type": "LevelData", "levels": [{"sceneName": "lvl", "levelTitle": "Lvl",
          "rooms": )" +
                      rooms + R"(, "roomGroups": )" + groups + "}]}");
        // The timer text is pasted into the component array as it stands, so it may hold several
        // components parted by commas, as the last validator case does.
        dir.write("scenes/lvl.json", R"({"objects": [{"name": "Start"}, {"name": "Flow", "components": [
          {"type": "FlowController", "levelData": "levels", "rooms": )" +
                                         (sceneRooms.empty() ? rooms : sceneRooms) + "}, " + timer + "]}]}");
    }

    // A new Content is opened at each call, so the files that write() has just replaced are read
    // from disk and not from an earlier case.
    std::vector<std::string> problems() {
        engine::Content content(dir.root(), registry);
        std::vector<std::string> out;
        for (const auto& e :
             engine::validateContent(content, {checkLevelData, checkLevelScenes, checkTypedPasswords}).errors)
            out.push_back(e.text());
        return out;
    }
};

} // namespace

TEST_F(Levels, ALevelIsRegroupedAsItIsReadAndItsGroupsShareItsRooms) {
    engine::Content content(dir.root(), registry);
    engine::LoadContext ctx(registry, "test", &content);
    auto data = std::static_pointer_cast<const LevelData>(content.record("levels", typeid(LevelData), ctx));
    // Both halves matter: the record must be there, and the context must have gathered no errors
    // while reading it.
    ASSERT_TRUE(data && ctx.ok()) << ctx.errors().front().text();
    const Level& level = *data->GetLevelBySceneName("lvl");
    ASSERT_EQ(level.rooms.size(), 3u);
    ASSERT_EQ(level.roomGroups.size(), 2u);
    // The room lists hold pointers, so equality here means that the group refers to the very Room
    // objects of the level, not to copies with the same values.
    EXPECT_EQ(level.roomGroups[1].rooms, (RoomList{level.rooms[1], level.rooms[2]}));
    // Group A takes room 0 alone, so Group B starts at index 1 of the level's list.
    EXPECT_EQ(level.roomGroups[1].GetFirstRoomIndex(), 1);

    // Read from plain text: the side and the enemy type arrive as enum values, and waves/gate as
    // the wave record itself.
    const Room& defense = *level.rooms[1];
    EXPECT_EQ(defense.exitSide, Side::Up);
    ASSERT_TRUE(defense.waveData);
    EXPECT_EQ(defense.waveData->survivalGoal, SurvivalGoal::Time);
    ASSERT_EQ(defense.waveData->waves.size(), 1u);
    EXPECT_EQ(defense.waveData->waves[0].enemyType, EnemyType::Slinger);
    EXPECT_EQ(level.rooms[2]->cutsceneDialogues[0].speechStrings,
              (std::vector<std::string>{"Hola", "Adios"}));
}

TEST_F(Levels, TheValidatorReportsWhatWouldBreakALevel) {
    // Ends the messages about groups or rooms that disagree, and is left off the others.
    const std::string hint = "; run umbral tool RegisterInLevelData --scene lvl";
    struct Case {
        std::string rooms, groups, sceneRooms, timer;
        std::vector<std::string> problems;
    };
    // The first row is the sound content and must give no message. One group of rooms 0 to 2 fails
    // on the count, 1 against 2; a Group B that ends at room 1 has the right count and fails on
    // its range, since the rooms make 1 to 2. In the last row the call with lvl passes because
    // project.json lists it, so only the second onClick entry is reported, as index 1.
    const std::vector<Case> cases = {
        {threeRooms, twoGroups, "", R"({"type": "LevelTimer"})", {}},
        {R"([{"roomType": "Defense"}])",
         R"([{"name": "Group A", "firstRoomIndex": 0, "lastRoomIndex": 0}])",
         "",
         R"({"type": "LevelTimer"})",
         {"records/levels.json: levels[0].rooms[0].waveData: a Defense room needs wave data, or no wave "
          "starts in it",
          "scenes/lvl.json: Flow.FlowController.rooms[0].waveData: a Defense room needs wave data, or no "
          "wave starts in it"}},
        {"[]",
         "[]",
         "",
         R"({"type": "LevelTimer"})",
         {"records/levels.json: levels[0].rooms: a level needs at least one room to start in",
          "scenes/lvl.json: Flow.FlowController.rooms: a level needs at least one room to start in"}},
        {threeRooms,
         R"([{"name": "Group A", "firstRoomIndex": 0, "lastRoomIndex": 2}])",
         "",
         R"({"type": "LevelTimer"})",
         {"records/levels.json: levels[0].roomGroups: lists 1 room group, but the rooms make 2 room groups" +
          hint}},
        {threeRooms,
         R"([{"name": "Group A", "firstRoomIndex": 0, "lastRoomIndex": 0},
             {"name": "Group B", "firstRoomIndex": 1, "lastRoomIndex": 1}])",
         "",
         R"({"type": "LevelTimer"})",
         {"records/levels.json: levels[0].roomGroups[1]: the rooms make Group B of rooms 1 to 2" + hint}},
        {threeRooms,
         twoGroups,
         R"([{"roomType": "Platformer", "lastRoomInGroup": true}, {"roomType": "Stealth"}])",
         R"({"type": "LevelTimer"})",
         {"scenes/lvl.json: Flow.FlowController.rooms: differs from the rooms of 'lvl' in "
          "records/levels.json" +
          hint}},
        {threeRooms,
         twoGroups,
         "",
         R"({"type": "LevelTimer", "clearPassword": "letmein"})",
         {"scenes/lvl.json: Flow.LevelTimer.clearPassword: a typed password is never kept in a scene; leave "
          "it empty"}},
        // Scene names held in fields and in authored calls go through the scene list.
        {threeRooms,
         twoGroups,
         "",
         R"({"type": "LevelTimer"}, {"type": "SceneController", "sceneName": "Nowhere"},
            {"type": "Button", "onClick": [
              {"object": "Flow", "component": "SceneController", "method": "GoToScene", "arg": "lvl"},
              {"object": "Flow", "component": "SceneController", "method": "EndLevel", "arg": "StageSelect"}]})",
         {"scenes/lvl.json: Flow.SceneController.sceneName: no scene named 'Nowhere' in the scene list "
          "(project.json: scenes)",
          "scenes/lvl.json: Flow.Button.onClick[1].arg: no scene named 'StageSelect' in the scene list "
          "(project.json: scenes)"}},
    };
    for (const auto& c : cases) {
        // Both files are written again for each row, so nothing of the row before remains.
        write(c.rooms, c.groups, c.sceneRooms, c.timer);
        // The whole list is compared, so a message too many, one missing or a different order
        // fails the row.
        EXPECT_EQ(problems(), c.problems) << c.rooms << " / " << c.groups;
    }
}
