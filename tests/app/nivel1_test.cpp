// nivel1, the fields, played by its committed replay: the spikes after the checkpoint kill her once and
// the pond swallows her once, and each time she is back on her feet at the checkpoint; the guide is
// heard out and the first room's objects each leave their mark; the designer's search and enemy association
// find its rooms and enemies.
#include "engine/core/log.h"
#include "game/flow/flow_controller.h"
#include "game/player/player.h"
#include "game/player/player_life.h"
#include "headless_options.h"
#include "scene_run.h"
#include "umbral_process.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string replay = std::string(UMBRAL_CONTENT_DIR) + "/replays/nivel1.input";
// The expected x after both respawns, and the y under which a loss counts as a fall instead of a
// kill.
constexpr float checkpointX = 50, fallLimit = -8;

// Filled in two steps: fell when the loss is noticed, backAt only at the revival, so a loss
// without a revival keeps the default position.
struct Loss {
    bool fell;           // under the fall limit, else killed where she stood
    engine::Vec2 backAt; // where she stood again once revived
};

TEST(Nivel1, TheReplayDiesOnceFallsOnceAndIsBackAtTheCheckpointEachTime) {
    engine::LogCapture log;
    test::SceneRun run("nivel1", replay);
    std::vector<Loss> losses;
    bool down = false;
    // The loop ends when she leaves room 0 or after 2400 frames, whichever comes first; the room
    // check at the end of the test tells the two apart. The condition reads
    // FlowController::Instance before the first frame, so building the SceneRun must already have
    // set it.
    for (int f = 0; f < 2400 && game::FlowController::Instance->currentRoomIndex == 0; ++f) {
        run.frame();
        const int hp = game::Player::Instance->GetLife()->hp;
        const engine::Vec2 at = run.player();
        // down stays true until the revival, so a loss that lasts many frames is recorded once.
        // The first such frame decides its kind: hp 0 at y 0.7 is a kill, while y -8.1 is a fall
        // whatever the hp.
        if (!down && (hp <= 0 || at.y < fallLimit)) {
            down = true;
            losses.push_back({at.y < fallLimit, {}});
        } else if (down && hp > 0 && !game::FlowController::Instance->respawning) {
            // Health alone does not end a loss: respawning must be over too, so that backAt is
            // where she stands after the respawn and not a position from the middle of it.
            down = false;
            losses.back().backAt = at;
        }
    }
    // Must stop the test on a mismatch, because both entries are indexed below.
    ASSERT_EQ(losses.size(), 2u);
    EXPECT_FALSE(losses[0].fell) << "the spikes kill first";
    EXPECT_TRUE(losses[1].fell) << "then the pond";
    for (const auto& loss : losses) {
        EXPECT_NEAR(loss.backAt.x, checkpointX, 0.05f);
        EXPECT_NEAR(loss.backAt.y, 0.69f, 0.05f) << "standing on the field";
    }
    EXPECT_EQ(log.count("Welcome back!"), 2);
    // Reached once for two respawns: being put back at the checkpoint must not count as reaching
    // it again.
    EXPECT_EQ(log.count("Checkpoint Checkpoint reached"), 1);
    EXPECT_TRUE(log.contains("Player fell into quicksand"));
    EXPECT_EQ(game::FlowController::Instance->currentRoomIndex, 1) << "and on into the barnyard";
}

TEST(Nivel1, EveryObjectOfTheFieldsLeavesItsMark) {
    const auto state = test::replayStateAfter("nivel1", 2250);
    // The lookups use at(), which throws on a missing key and so fails the test, where operator[]
    // on a const json requires the key to exist.
    const auto& o = state.at("objects");
    const auto& broken = o.at("breakable");
    // breaks keeps counting across respawns while broken is reset by them, so 1 together with
    // false means broken once and then restored.
    EXPECT_EQ(broken.at("Pot").at("breaks"), 1);
    EXPECT_EQ(broken.at("Pot").at("broken"), false) << "back in one piece after the respawns";
    EXPECT_EQ(broken.at("Post").at("breaks"), 1);
    EXPECT_FALSE(broken.contains("Bale")) << "burst and gone for good";
    EXPECT_EQ(o.at("trampoline").at("Trampoline"), 1);
    EXPECT_EQ(o.at("pushable").at("Crate").at("scrapes"), 1);
    EXPECT_EQ(o.at("pushable").at("Crate").at("x"), 37) << "put back where it stood by the respawn";
    EXPECT_EQ(o.at("chinampa").at("Chinampa").at("sinks"), 1);
    EXPECT_EQ(o.at("quicksand").at("Quicksand").at("entries"), 1);
    EXPECT_GT(o.at("belt").at("Canal").at("carried").get<float>(), 1.f);
    EXPECT_EQ(o.at("attach").at("Raft").at("rides"), 1);
    EXPECT_EQ(o.at("wind").at("Headwind"), -12);
    EXPECT_GE(o.at("spawner").at("Spawner").get<int>(), 1);
    const auto& guide = state.at("dialogue").at("bubbles").at("Guide");
    EXPECT_EQ(guide.at("paragraph"), 1) << "the guide was heard to the end";
    EXPECT_EQ(guide.at("isOpen"), false);
    EXPECT_EQ(state.at("flow").at("currentRoomIndex"), 1);
}

// Puts "tool" before the arguments and the content folder after them, then returns what the
// process printed. A bad exit status is recorded with EXPECT because ASSERT cannot be used in a
// function that returns a value; the output is still returned and compared by the caller.
std::string tool(const std::vector<std::string>& args, const std::string& content = UMBRAL_CONTENT_DIR) {
    std::vector<std::string> full{"tool"};
    full.insert(full.end(), args.begin(), args.end());
    full.insert(full.end(), {"--content", content});
    test::UmbralProcess p(full);
    EXPECT_EQ(p.finish(), 0) << p.err();
    return p.out();
}

TEST(Nivel1, TheSearchFindsItsRoomsByTypeAndTimeOfDay) {
    // Whole outputs are compared, so an extra room, a missing one or another order fails. Room 1
    // is both Stealth and Night, yet its line names just the property that was asked for.
    const auto stealth = tool({"Debug_SearchRooms", "--level-index", "1", "--room-type", "Stealth"});
    EXPECT_EQ(stealth, "Stealth room found: nivel1, room index 1\n");
    const auto nights = tool({"Debug_SearchRooms", "--level-index", "1", "--time-of-day", "Night"});
    EXPECT_EQ(nights, "Night room found: nivel1, room index 1\nNight room found: nivel1, room index 3\n");
    const auto defense = tool({"Debug_SearchRooms", "--level-index", "1", "--room-type", "Defense"});
    EXPECT_EQ(defense,
              "Defense room found: nivel1, room index 2\nDefense room found: nivel1, room index 4\n");
}

// Gives one array of names per room, in room order. A room without the key adds an empty array
// instead of being skipped, so position 4 in the result is still room 4.
nlohmann::json roomEnemies(const std::filesystem::path& scene) {
    std::ifstream in(scene);
    const auto parsed = nlohmann::json::parse(in);
    nlohmann::json rooms = nlohmann::json::array();
    for (const auto& object : parsed.at("objects"))
        if (object["name"] == "Flow")
            for (const auto& room : object["components"][0]["rooms"])
                rooms.push_back(room.value("containedEnemies", nlohmann::json::array()));
    return rooms;
}

// The shipped scene carries what the association gives, so every room wakes and resets its own.
TEST(Nivel1, EachRoomHoldsTheEnemiesStandingInIt) {
    // The command writes into the content folder it is given, so it works on a copy. Leftovers are
    // removed first because a recursive copy without an overwrite option fails on files that
    // already exist.
    const auto copy = test::tempPath("nivel1-content");
    std::filesystem::remove_all(copy);
    std::filesystem::copy(UMBRAL_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
    EXPECT_EQ(tool({"AssociateEnemiesToRooms", "--scene", "nivel1"}, copy.string()),
              "Enemies (re)associated to rooms in nivel1\n");
    const auto shipped = roomEnemies(std::string(UMBRAL_CONTENT_DIR) + "/scenes/nivel1.json");
    EXPECT_EQ(roomEnemies(copy / "scenes/nivel1.json"), shipped);
    // Rooms 0, 2 and 3 are written as explicit empty arrays to match what roomEnemies gives for
    // them. The order of names within a room counts too.
    const nlohmann::json expected = {nlohmann::json::array(),
                                     {"Spearman", "LoftWatch", "Crossbow"},
                                     nlohmann::json::array(),
                                     nlohmann::json::array(),
                                     {"Raider"},
                                     {"Runner", "Brute", "Archer", "Pikeman", "Lancer", "Thrower", "Shield"}};
    EXPECT_EQ(shipped, expected);
    std::filesystem::remove_all(copy);
}

} // namespace
