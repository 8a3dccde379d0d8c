// nivel2, the lake villages: what its replay goes through room by room (a fall into a canal and an
// archer's arrow, each with the respawn at the room's flag; the reeds that hide; the landing held), and
// that the designer's commands find its rooms and enemies where the level data says they are.
#include "headless_options.h"
#include "umbral_process.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;

// The state once the replay has run for that many frames; a test that looks at several moments
// calls this once for each.
nlohmann::json stateAfter(long frames) {
    return test::replayStateAfter("nivel2", frames);
}

nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Returns a reference into state, so the caller must keep state in a variable for as long as the
// enemy is used. An unknown name fails the test but still returns the first enemy, which gives the
// caller something to read; checks on it after that failure mean nothing.
const nlohmann::json& enemy(const nlohmann::json& state, const std::string& name) {
    for (const auto& e : state["enemies"])
        if (e["name"] == name) return e;
    ADD_FAILURE() << "no enemy " << name;
    return state["enemies"][0];
}

// Returned by value because the parsed file is local to the function. If nivel2 is missing the
// test is marked as failed and the result is null.
nlohmann::json levelEntry() {
    const auto data = readJson(fs::path(UMBRAL_CONTENT_DIR) / "records/levels.json");
    for (const auto& level : data["levels"])
        if (level["sceneName"] == "nivel2") return level;
    ADD_FAILURE() << "nivel2 is not in the level data";
    return {};
}

} // namespace

TEST(Nivel2, TheReplayFallsIntoACanalAndComesBackAtTheFlag) {
    const auto falling = stateAfter(260);
    EXPECT_EQ(falling["flow"]["currentRoomIndex"], 0);
    // position is an x, y pair, so index 1 is the height.
    EXPECT_LT(falling["player"]["position"][1].get<float>(), -8.f) << "under the canal's water";
    EXPECT_EQ(enemy(falling, "CanalKnife")["behaviour"], "dead");

    const auto back = stateAfter(345);
    EXPECT_EQ(back["flow"]["lastCheckpointWasSet"], true);
    EXPECT_NEAR(back["player"]["position"][0].get<float>(), 17.5f, 1.f)
        << "at the flag, not the room's start";
    EXPECT_EQ(back["player"]["hp"], 1);
}

TEST(Nivel2, TheSecondReedBedHidesThePlayerWhileTheSpearmanWalksPast) {
    const auto hiding = stateAfter(1460);
    EXPECT_EQ(hiding["flow"]["currentRoomIndex"], 1);
    EXPECT_EQ(hiding["hud"]["isStealthRoom"], true);
    EXPECT_EQ(hiding["player"]["canBeSeen"], false);
    const auto& ronda = enemy(hiding, "Ronda");
    EXPECT_EQ(ronda["behaviour"], "patrolling") << "he never saw the player";
    // Being within 1.5 of the player along x while still patrolling is what shows the reeds at
    // work; a guard far away would prove nothing.
    EXPECT_NEAR(ronda["position"][0].get<float>(), hiding["player"]["position"][0].get<float>(), 1.5f);
}

TEST(Nivel2, TheLandingIsHeldTheArcherKillsOnceAndTheShrineGateEndsTheLevel) {
    const auto held = stateAfter(2740);
    EXPECT_EQ(held["flow"]["currentRoomIndex"], 2);
    EXPECT_EQ(held["waves"]["enemiesKilled"], 5);
    EXPECT_EQ(held["waves"]["arrowShown"], true);
    EXPECT_EQ(held["hud"]["hearts"], 3) << "two stones taken";

    const auto shot = stateAfter(3420);
    EXPECT_EQ(shot["flow"]["currentRoomIndex"], 3);
    EXPECT_EQ(shot["player"]["hp"], 0);
    // Sixty frames after the death: enough for the respawn to be over, with hp back from 0 to 1.
    const auto again = stateAfter(3480);
    EXPECT_EQ(again["player"]["hp"], 1);
    EXPECT_NEAR(again["player"]["position"][0].get<float>(), 154.f, 1.f) << "back at the night flag";

    // The island is read while nivel2 is still running; by frame 4400 the map has taken over as
    // the scene.
    const auto island = stateAfter(4340);
    EXPECT_EQ(island["flow"]["currentRoomIndex"], 4);
    EXPECT_EQ(enemy(island, "IslandKnife")["behaviour"], "dead");
    EXPECT_EQ(enemy(island, "IslandSling")["behaviour"], "dead");
    const auto end = stateAfter(4400);
    EXPECT_EQ(end["scene"], "StageSelect 1") << "through the shrine's gate";
}

TEST(Nivel2, TheLevelDataHoldsTheSceneRoomsInThreeGroups) {
    const auto scene = readJson(fs::path(UMBRAL_CONTENT_DIR) / "scenes/nivel2.json");
    // Stays null if the scene has no Flow object, and the comparison with the level's rooms then
    // fails. That comparison covers the full content of each room, not just the number of rooms.
    nlohmann::json sceneRooms;
    for (const auto& o : scene["objects"])
        if (o.value("name", "") == "Flow") sceneRooms = o["components"][0]["rooms"];
    const auto level = levelEntry();
    EXPECT_EQ(level["rooms"], sceneRooms) << "the level data is the scene's room list";
    ASSERT_EQ(level["roomGroups"].size(), 3u);
    EXPECT_EQ(level["roomGroups"][1]["firstRoomIndex"], 2);
    EXPECT_EQ(level["roomGroups"][2]["lastRoomIndex"], 4);
}

TEST(Nivel2, AssociatingEnemiesToRoomsGivesTheEnemiesTheLevelDataLists) {
    const fs::path copy = test::tempPath("nivel2-content");
    fs::remove_all(copy);
    fs::copy(UMBRAL_CONTENT_DIR, copy, fs::copy_options::recursive);
    // Runs on the copy because the command rewrites the scene file.
    test::UmbralProcess tool(
        {"tool", "AssociateEnemiesToRooms", "--scene", "nivel2", "--content", copy.string()});
    ASSERT_EQ(tool.finish(), 0) << tool.err();
    nlohmann::json associated;
    const auto scene = readJson(copy / "scenes/nivel2.json");
    for (const auto& o : scene["objects"])
        if (o.value("name", "") == "Flow") associated = o["components"][0]["rooms"];
    // Read from the shipped folder, not from the copy, so the command's result is held against
    // data it could not have touched.
    const auto level = levelEntry();
    // The loop below indexes both lists with the same i, so their sizes must agree first.
    ASSERT_EQ(associated.size(), level["rooms"].size());
    // A room that lists no enemies in the level data counts as an empty array. The associated
    // scene gets no such default: a missing key reads as null there and fails, so the command must
    // write an empty list for an empty room.
    for (size_t i = 0; i < associated.size(); ++i)
        EXPECT_EQ(associated[i]["containedEnemies"],
                  level["rooms"][i].value("containedEnemies", nlohmann::json::array()))
            << "room " << i;

    test::UmbralProcess search(
        {"tool", "Debug_SearchRooms", "--room-type", "Stealth", "--content", copy.string()});
    ASSERT_EQ(search.finish(), 0) << search.err();
    // No level is given, so other levels may add lines of their own; the expected line is searched
    // for instead of comparing the whole output.
    EXPECT_NE(search.out().find("Stealth room found: nivel2, room index 1"), std::string::npos)
        << search.out();
    fs::remove_all(copy);
}
