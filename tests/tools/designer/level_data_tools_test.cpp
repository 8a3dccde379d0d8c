/*
 * Runs the designer commands that copy a scene's rooms into the level data and search rooms by
 * criteria, in a folder of test content. Each check looks at the exit code, the printed lines and
 * the JSON file on disk. In these tests 0 means the command ran, 1 that the content or scene was
 * refused, and 2 that the flags were wrong. The registering tests also run the game's own level
 * checks to show that scene and level data agree afterwards.
 */
#include "engine/content/validator.h"
#include "game/levels/level_checks.h"
#include "tool_fixture.h"

#include <fstream>

namespace {

using Ordered = nlohmann::ordered_json;

struct LevelDataTools : test::ToolTest {
    // Parsed from disk on each call, so it shows what a command really wrote. The ordered type
    // keeps the keys in file order, which lets a dump reveal a change of order.
    Ordered file() const {
        std::ifstream in(dir.root() / "records/levels.json");
        return Ordered::parse(in);
    }
    // Loads the content afresh each time, so problems found before a command ran can't linger in
    // the result.
    std::vector<std::string> levelProblems() {
        engine::Content content(dir.root(), registry);
        content.loadSettings();
        engine::ValidationReport report;
        game::checkLevelData(content, report);
        game::checkLevelScenes(content, report);
        std::vector<std::string> out;
        for (const auto& e : report.errors)
            out.push_back(e.text());
        return out;
    }
};

} // namespace

// The scene has three rooms, and they are regrouped as A with room 0 and B with rooms 1 to 2; both
// indexes are inclusive. Title, description and times are not in the scene and must survive.
TEST_F(LevelDataTools, RegisteringCopiesTheScenesRoomsAndRegroupsKeepingEverythingElse) {
    const Ordered before = file();
    EXPECT_FALSE(levelProblems().empty()); // the scene's rooms differ from the level data's
    ASSERT_EQ(run({"RegisterInLevelData", "--scene", "tutorial"}), 0);
    EXPECT_TRUE(lines().empty());

    const Ordered after = file();
    const Ordered scene = Ordered::parse(test::levelScene);
    const Ordered& tutorial = after["levels"][1];
    EXPECT_EQ(tutorial["rooms"], scene["objects"][0]["children"][0]["components"][1]["rooms"]);
    EXPECT_EQ(tutorial["roomGroups"],
              Ordered::parse(R"([{"name": "Group A", "firstRoomIndex": 0, "lastRoomIndex": 0},
                                                         {"name": "Group B", "firstRoomIndex": 1, "lastRoomIndex": 2}])"));
    EXPECT_EQ(tutorial["levelTitle"], "Tutorial");
    EXPECT_EQ(tutorial["description"], "First\nsteps");
    EXPECT_EQ(tutorial["timesToBeat"], Ordered::parse("[90]"));
    EXPECT_EQ(after["levels"][0], before["levels"][0]);
    // The expected text is the old file with just two values replaced. Assigning to an existing
    // key keeps its position, so a command that rebuilt the entry in another key order would fail
    // here.
    EXPECT_EQ(after.dump(), [&] {
        Ordered expected = before;
        expected["levels"][1]["rooms"] = tutorial["rooms"];
        expected["levels"][1]["roomGroups"] = tutorial["roomGroups"];
        return expected.dump();
    }()) << "nothing else changes, not even the order of keys";
    EXPECT_EQ(levelProblems(), std::vector<std::string>{});
}

// The scene is not in the level data yet, so it goes in at the end, at index 2. Its groups are
// worked out from its rooms, while the title and the times start empty for a designer to fill in.
TEST_F(LevelDataTools, ANewSceneIsAddedAsALevel) {
    ASSERT_EQ(run({"RegisterInLevelData", "--scene", "nivel2"}), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"New level registered: nivel2"});
    const Ordered added = file()["levels"][2];
    EXPECT_EQ(added["sceneName"], "nivel2");
    EXPECT_EQ(added["levelTitle"], "");
    EXPECT_EQ(added["roomGroups"].size(), 2u);
    EXPECT_EQ(added["timesToBeat"], Ordered::array());
}

TEST_F(LevelDataTools, NothingIsWrittenForAnUnlistedSceneOrBrokenRooms) {
    const std::string before = file().dump();
    // As a path this leads to a scene that exists, but it is not a name on the scene list, so it
    // is refused.
    EXPECT_EQ(run({"RegisterInLevelData", "--scene", "../scenes/tutorial"}), 1);
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(run({"RegisterInLevelData", "--scene", "bare"}), 1);
    EXPECT_EQ(lines(),
              std::vector<std::string>{"scenes/bare.json has no FlowController: it is not a level scene"});

    std::string broken = test::levelScene;
    // Nine characters are replaced: the seven letters of the room type and its two quotes. The
    // first match is in the second room, hence rooms[1] in the message.
    broken.replace(broken.find("\"Stealth\""), 9, "\"Flying\"");
    dir.write("scenes/tutorial.json", broken);
    EXPECT_EQ(run({"RegisterInLevelData", "--scene", "tutorial"}), 1);
    EXPECT_EQ(
        lines(),
        std::vector<std::string>{
            "scenes/tutorial.json: Level/Flow.FlowController.rooms[1].roomType: expected one of RoomType "
            "(Platformer, Stealth, Defense, Cutscene), got \"Flying\""});
    // One comparison covers the three refusals, as any write among them would have changed the
    // file.
    EXPECT_EQ(file().dump(), before);
}

// Finding nothing is a normal result with exit code 0, also when no criteria are given. Code 2 is
// for flags that can't be used: a level index past the last of the two levels, a room type in the
// wrong case, and a flag that this command doesn't take.
TEST_F(LevelDataTools, SearchingRoomsFromFlags) {
    EXPECT_EQ(run({"Debug_SearchRooms"}), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"No rooms found under those criteria"});
    EXPECT_EQ(run({"Debug_SearchRooms", "--room-type", "Stealth", "--time-of-day", "Night"}), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"Night, Stealth room found: nivel1, room index 0"});
    EXPECT_EQ(run({"Debug_SearchRooms", "--room-type", "Platformer", "--level-index", "1"}), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"Platformer room found: tutorial, room index 0"});
    EXPECT_EQ(run({"Debug_SearchRooms", "--level-index", "2"}), 2);
    EXPECT_EQ(run({"Debug_SearchRooms", "--room-type", "stealth"}), 2);
    EXPECT_EQ(run({"Debug_SearchRooms", "--scene", "tutorial"}), 2);
}
