/*
 * Checks the two designer commands that edit scene files, from the command line to the text on
 * disk. A test runs a command through the fixture, then compares the exit code, the logged lines
 * and the scene file read back. Where an edit is expected, the original text is parsed with its
 * key order, changed by hand and compared as dumped text; where none is expected, the raw file
 * text must be identical. Tests that need another scene overwrite the file before the run.
 */
#include "tool_fixture.h"

#include <fstream>
#include <sstream>

namespace {

using Ordered = nlohmann::ordered_json;

// Two rooms sharing the border x = 10. Squad is turned a quarter to the left and halved, so its
// Lookout, 8 to its right, stands at (9, 4): only the engine's transforms put it in the first room.
const char* const enemyScene = R"({"objects": [
  {"name": "Flow", "components": [
    {"type": "FlowController", "rooms": [
      {"roomType": "Platformer", "camBounds": {"minBound": "Rooms/R0/Min", "maxBound": "Rooms/R0/Max"}},
      {"roomType": "Stealth", "camBounds": {"minBound": "Rooms/R1/Min", "maxBound": "Rooms/R1/Max"},
       "containedEnemies": ["Enemies/Far"], "exitSide": "Left"}]},
    {"type": "LevelTimer"}]},
  {"name": "Rooms", "children": [
    {"name": "R0", "children": [{"name": "Min", "position": [0, 0]}, {"name": "Max", "position": [10, 5]}]},
    {"name": "R1", "children": [{"name": "Min", "position": [10, 0]}, {"name": "Max", "position": [20, 5]}]}]},
  {"name": "Enemies", "children": [
    {"name": "Crate", "position": [4, 2]},
    {"name": "Guard", "position": [3, 2], "components": [{"type": "Enemy"}, {"type": "Patrulla"}]},
    {"name": "Squad", "position": [9, 0], "rotation": 90, "scale": [0.5, 0.5], "children": [
      {"name": "Lookout", "position": [8, 0], "components": [{"type": "Rush"}]}]},
    {"name": "Edge", "position": [10, 5], "components": [{"type": "Patrulla"}]},
    {"name": "Far", "position": [25, 2], "components": [{"type": "Enemy"}]}]}]})";

// The root object Timer has a fitting name but no Text, and Score has a Text but no fitting name.
// That leaves LevelTIMER, whose capitals test the case-blind match, ahead of TimerMinutes in file
// order. The LevelTimer starts with timerTextMin set and timerText missing.
const char* const hudScene = R"({"objects": [
  {"name": "Flow", "components": [{"type": "FlowController"}, {"type": "LevelTimer", "timerTextMin": "Hud/TimerMinutes"}]},
  {"name": "Timer"},
  {"name": "Hud", "children": [
    {"name": "Score", "components": [{"type": "Text"}]},
    {"name": "Box", "children": [{"name": "LevelTIMER", "components": [{"type": "Text"}]}]},
    {"name": "TimerMinutes", "components": [{"type": "Text"}]}]}]})";

struct SceneTools : test::ToolTest {
    SceneTools() {
        // The base constructor has already run, so this replaces its project.json;
        // scenes/bare.json is still the one it wrote.
        dir.write("project.json", R"({"scenes": ["nivel3", "hud", "bare"]})");
        dir.write("scenes/nivel3.json", enemyScene);
        dir.write("scenes/hud.json", hudScene);
    }
    std::string text(const std::string& scene) const {
        std::ifstream in(dir.root() / ("scenes/" + scene + ".json"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    Ordered scene(const std::string& name) const { return Ordered::parse(text(name)); }
};

TEST_F(SceneTools, EnemiesGoToEveryRoomWhoseAreaHoldsThemBordersIncluded) {
    ASSERT_EQ(run({"AssociateEnemiesToRooms", "--scene", "nivel3"}), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"Enemies (re)associated to rooms in nivel3"});

    Ordered expected = Ordered::parse(enemyScene);
    Ordered& rooms = expected["objects"][0]["components"][0]["rooms"];
    // Guard carries two enemy components but is listed once, Crate carries none, and Edge at (10,
    // 5) lies on the borders of both areas. Far at (25, 2) is outside both, so its old entry in
    // the second room goes.
    rooms[0]["containedEnemies"] = {"Enemies/Guard", "Enemies/Squad/Lookout", "Enemies/Edge"};
    rooms[1]["containedEnemies"] = {"Enemies/Edge"};
    EXPECT_EQ(scene("nivel3").dump(), expected.dump()) << "nothing else changes, not even the order of keys";

    // A second run gives the same file because the lists are replaced, not extended.
    ASSERT_EQ(run({"AssociateEnemiesToRooms", "--scene", "nivel3"}), 0);
    EXPECT_EQ(scene("nivel3").dump(), expected.dump());
}

TEST_F(SceneTools, AssociatingWritesNothingInASceneWithErrors) {
    struct Case {
        std::string from, to, error;
    };
    // The first two cases fail while the scene is built. The third builds and then fails in the
    // loop over the rooms, when the first room's list is already filled in memory, so it shows
    // that nothing is written until the last room has passed.
    const Case cases[] = {
        {R"("Rooms/R1/Max")", R"("Rooms/R9/Max")",
         "scenes/nivel3.json: Flow.FlowController.rooms[1].camBounds.maxBound: no object at path "
         "'Rooms/R9/Max' in this file"},
        {R"("name": "Crate")", R"("name": "Crate", "components": [{"type": "Ghost"}])",
         "scenes/nivel3.json: Enemies/Crate.Ghost: unknown component type 'Ghost'"},
        {R"(, "camBounds": {"minBound": "Rooms/R1/Min", "maxBound": "Rooms/R1/Max"})", "",
         "scenes/nivel3.json: Flow.FlowController.rooms[1].camBounds: needs a minBound and a maxBound to "
         "hold "
         "enemies"},
    };
    for (const Case& c : cases) {
        std::string broken = enemyScene;
        broken.replace(broken.find(c.from), c.from.size(), c.to);
        dir.write("scenes/nivel3.json", broken);
        EXPECT_EQ(run({"AssociateEnemiesToRooms", "--scene", "nivel3"}), 1);
        EXPECT_EQ(lines(), std::vector<std::string>{c.error});
        EXPECT_EQ(text("nivel3"), broken);
    }
    EXPECT_EQ(run({"AssociateEnemiesToRooms", "--scene", "bare"}), 1);
    EXPECT_EQ(lines(),
              std::vector<std::string>{"scenes/bare.json has no FlowController: it is not a level scene"});
}

TEST_F(SceneTools, TheFirstLabelNamedTimerBecomesTheTimerText) {
    ASSERT_EQ(run({"AssignTimerText", "--scene", "hud"}), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "FlowController se autoasignó su timer text. Favor de guardar cambios"});
    Ordered expected = Ordered::parse(hudScene);
    // timerText is a new key here, so it comes after timerTextMin in the dump.
    expected["objects"][0]["components"][1]["timerText"] = "Hud/Box/LevelTIMER";
    EXPECT_EQ(scene("hud").dump(), expected.dump());
}

TEST_F(SceneTools, ATimerTextSetAlreadyStays) {
    std::string set = hudScene;
    const std::string minutes = R"("timerTextMin")";
    // Score would not be picked by its name; that it stays shows that a value already set is not
    // judged.
    set.replace(set.find(minutes), minutes.size(), R"("timerText": "Hud/Score", "timerTextMin")");
    dir.write("scenes/hud.json", set);
    ASSERT_EQ(run({"AssignTimerText", "--scene", "hud"}), 0);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(text("hud"), set);
}

TEST_F(SceneTools, NoLabelNamedTimerLeavesTheSceneAsItWas) {
    std::string unnamed = hudScene;
    // TimerMinutes occurs twice, first in the timerTextMin reference and then as the object's
    // name. A pass replaces the first occurrence left, so the pair is listed twice; renaming just
    // one of them would break the reference and stop the command at the scene build.
    const std::vector<std::pair<std::string, std::string>> renames = {
        {"LevelTIMER", "Hours"}, {"TimerMinutes", "Minutes"}, {"TimerMinutes", "Minutes"}};
    for (const auto& [from, to] : renames)
        unnamed.replace(unnamed.find(from), from.size(), to);
    dir.write("scenes/hud.json", unnamed);
    ASSERT_EQ(run({"AssignTimerText", "--scene", "hud"}), 0);
    EXPECT_EQ(lines(),
              std::vector<std::string>{"FlowController no encontró ningun timer text para asignarse"});
    EXPECT_EQ(text("hud"), unnamed);
}

} // namespace
