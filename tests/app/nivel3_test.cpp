// The fortress (nivel3) as its replay plays it: a fall into the moat and a death on the keep's spikes,
// each answered by a respawn at the checkpoint of that moment; the night ramparts crossed without one
// guard seeing her; and the designer's commands agree with the rooms and enemies the scene ships.
#include "engine/core/log.h"
#include "game/enemies/enemy.h"
#include "game/flow/flow_controller.h"
#include "game/player/player_life.h"
#include "scene_run.h"
#include "tools/designer/tools.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const std::string replay = std::string(UMBRAL_CONTENT_DIR) + "/replays/nivel3.input";
// An upper bound on the frames played; the loop in play() stops sooner once the scene changes.
constexpr long clearedBy = 6600;
constexpr int stealthRoom = 2, lastRoom = 5;

// A respawn seen from outside: where the player came back, in which room, and what brought it about.
struct Respawn {
    int room = -1;
    bool fell = false; // below the fall limit rather than struck down
    engine::Vec2 at{};
    engine::Vec2 checkpoint{};
};

struct Walk {
    std::vector<Respawn> respawns;
    int seenInStealthRoom = 0; // frames in which some guard of the stealth room saw her
    // Gives the sighting count its meaning: zero sightings would also come out of a run that never
    // entered the room.
    int framesInStealthRoom = 0;
};

// Plays the replay once and notes what can be seen from outside after each frame. The result holds
// plain values and no pointers, so it stays valid after the SceneRun is gone.
Walk play() {
    test::SceneRun run("nivel3", replay);
    Walk walk;
    bool down = false, fell = false;
    for (long f = 0; f < clearedBy && run.engine().activeSceneName() == "nivel3"; ++f) {
        run.frame();
        const auto flow = game::FlowController::Instance;
        const auto player = game::Player::Instance;
        // frame() may have changed the scene, so the instances and the scene name are checked
        // again before anything is read through them.
        if (!flow || !player || run.engine().activeSceneName() != "nivel3") continue;
        const int hp = player->gameObject().findChild("PlayerHurtbox")->getComponent<game::PlayerLife>()->hp;
        // Remembered apart from down, because by the time of the respawn her height no longer
        // tells what brought her down.
        if (run.player().y < -8) fell = true;
        if (hp == 0 || fell) down = true;
        // The height test keeps a fall from passing for its own respawn. At y -8.5 with hp still
        // 1, down is set in this very frame and hp is above 0, but -8.5 is not above -1, so
        // nothing is recorded until she stands on the ground again.
        if (down && hp > 0 && run.player().y > -1) {
            walk.respawns.push_back(
                {flow->currentRoomIndex, fell, run.player(), engine::Vec2(flow->lastCheckpointPos)});
            // Both are cleared, or the later death on the spikes would be recorded as a fall as
            // well.
            down = fell = false;
        }
        if (flow->currentRoomIndex == stealthRoom) {
            ++walk.framesInStealthRoom;
            // Asks the enemies that findAll returns without filtering them by room.
            for (const auto* enemy : run.engine().findAll<game::Enemy>())
                if (enemy->GetPlayerInSight()) {
                    ++walk.seenInStealthRoom;
                    // One sighting is enough: the count is of frames, so two guards seeing her at
                    // once still add 1.
                    break;
                }
        }
    }
    return walk;
}

TEST(Nivel3, AFallIntoTheMoatAndADeathOnTheKeepsSpikesEachEndAtTheCheckpoint) {
    const Walk walk = play();
    ASSERT_EQ(walk.respawns.size(), 2u);
    const Respawn& moat = walk.respawns[0];
    EXPECT_TRUE(moat.fell);
    EXPECT_EQ(moat.room, 0);
    EXPECT_NEAR(moat.at.x, 13, 0.5) << "back at the flag before the moat";
    const Respawn& spikes = walk.respawns[1];
    EXPECT_FALSE(spikes.fell);
    EXPECT_EQ(spikes.room, lastRoom);
    EXPECT_NEAR(spikes.at.x, 203, 0.5) << "back at the stair to the top of the keep";
    for (const auto& r : walk.respawns)
        EXPECT_NEAR(r.at.x, r.checkpoint.x, 0.5);

    EXPECT_GT(walk.framesInStealthRoom, 600) << "the watch is waited out, not outrun";
    EXPECT_EQ(walk.seenInStealthRoom, 0);
}

// The shipped content, copied so that the commands may write into it.
struct ShippedCopy {
    // Initialised before the constructor body runs, which needs the path. Pass this type by
    // reference: a copied object would share the folder, and its destructor would delete it under
    // the original.
    std::filesystem::path root = test::tempPath("nivel3-content");
    ShippedCopy() {
        std::filesystem::remove_all(root);
        std::filesystem::copy(UMBRAL_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
    }
    ~ShippedCopy() { std::filesystem::remove_all(root); }
    // The whole file as one string, so that comparing two readings shows any changed byte. A file
    // that cannot be opened gives an empty string.
    std::string text(const std::string& file) const {
        std::ifstream in(root / file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// Runs the command inside the test process and returns its log lines that mention nivel3, so lines
// about other levels do not disturb the comparison. The capture must exist before the command
// starts, or its lines would be missed.
std::vector<std::string> runTool(std::vector<std::string> args, const ShippedCopy& content) {
    engine::TypeRegistry registry;
    app::registerAllTypes(registry);
    engine::LogCapture log;
    args.insert(args.end(), {"--content", content.root.string()});
    EXPECT_EQ(designer::runTool(args, registry, "/nonexistent"), 0);
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.text.find("nivel3") != std::string::npos) out.push_back(l.text);
    return out;
}

TEST(Nivel3, TheDesignerCommandsFindItsRoomsAndLeaveItsEnemiesWhereTheyAre) {
    const ShippedCopy content;
    // Both files are read before any command runs, as the reference for the comparisons below.
    const std::string scene = content.text("scenes/nivel3.json");
    const std::string levels = content.text("records/levels.json");
    EXPECT_EQ(runTool({"AssociateEnemiesToRooms", "--scene", "nivel3"}, content),
              std::vector<std::string>{"Enemies (re)associated to rooms in nivel3"});
    EXPECT_EQ(runTool({"RegisterInLevelData", "--scene", "nivel3"}, content), std::vector<std::string>{});
    EXPECT_EQ(content.text("scenes/nivel3.json"), scene) << "every guard already listed in its room";
    EXPECT_EQ(content.text("records/levels.json"), levels) << "the level data already holds the rooms";

    // A room matching either filter is listed, and its line names the filters it met: room 2 meets
    // both, rooms 3 and 4 only Night. The next search finds room 4 again as a Defense room.
    EXPECT_EQ(runTool({"Debug_SearchRooms", "--room-type", "Stealth", "--time-of-day", "Night"}, content),
              (std::vector<std::string>{"Night, Stealth room found: nivel3, room index 2",
                                        "Night room found: nivel3, room index 3",
                                        "Night room found: nivel3, room index 4"}));
    EXPECT_EQ(runTool({"Debug_SearchRooms", "--room-type", "Defense"}, content),
              (std::vector<std::string>{"Defense room found: nivel3, room index 1",
                                        "Defense room found: nivel3, room index 4"}));
}

TEST(Nivel3, EachRoomHoldsItsOwnGuards) {
    test::SceneRun run("nivel3", replay);
    run.frame();
    const auto flow = game::FlowController::Instance;
    ASSERT_NE(flow, nullptr);
    std::vector<std::vector<std::string>> names;
    for (const auto& room : flow->rooms) {
        // Added before the enemies are looked at, so a room without any still takes its place and
        // the indices match the room numbers.
        names.emplace_back();
        for (const auto& enemy : room->containedEnemies)
            if (enemy) names.back().push_back(enemy->name);
    }
    const std::vector<std::vector<std::string>> expected = {{"GateMinion", "WallSlinger"},
                                                            {},
                                                            {"WallShield", "GatePike", "RampartWatch"},
                                                            {"Jailer", "CellSlinger", "DungeonArcher"},
                                                            {},
                                                            {"TopGuard", "TopSlinger"}};
    EXPECT_EQ(names, expected);
}

} // namespace
