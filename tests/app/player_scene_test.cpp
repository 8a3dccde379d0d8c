// The player test scene played by its committed input script, as `umbral --headless` plays it.
#include "app/app.h"
#include "game/player/player.h"
#include "game/player/player_life.h"
#include "game/player/player_stealth.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

struct PlayedRun {
    nlohmann::json player;
    std::vector<int> hitPoints; // every change announced
    std::vector<bool> seen;     // every visibility applied
};

PlayedRun play(long frames, std::optional<game::Sex> sex = {}) {
    game::Player::sex = game::Sex::Female;
    const auto state =
        std::filesystem::temp_directory_path() /
        ("umbral-player-" + std::to_string(::getpid()) + "-" + std::to_string(frames) + ".json");
    app::Options o;
    o.mode = app::Options::Mode::Headless;
    o.content = UMBRAL_CONTENT_DIR;
    o.scene = "player_test";
    o.frames = frames;
    o.inputScript = std::string(UMBRAL_CONTENT_DIR) + "/replays/player_test.input";
    o.stateFile = state.string();
    o.saveDir = std::filesystem::temp_directory_path().string();
    o.sex = sex;
    PlayedRun run;
    const auto hp = game::PlayerLife::OnChangeHP.add([&](int v, int) { run.hitPoints.push_back(v); });
    const auto seen = game::PlayerStealth::Seen.add([&](bool v) { run.seen.push_back(v); });
    EXPECT_EQ(app::App(o).run(), 0);
    game::PlayerLife::OnChangeHP.remove(hp);
    game::PlayerStealth::Seen.remove(seen);
    game::Player::sex = game::Sex::Female;
    std::ifstream in(state);
    run.player = nlohmann::json::parse(in)["player"];
    std::filesystem::remove(state);
    return run;
}

} // namespace

TEST(PlayerScene, TheScriptWalksJumpsOntoTheLedgeTakesAHitHidesAndShows) {
    const PlayedRun onLedge = play(200);
    EXPECT_NEAR(onLedge.player["position"][1].get<float>(), 2.7f, 0.05f); // the ledge's top is at 2
    EXPECT_GT(onLedge.player["position"][0].get<float>(), 2.f);

    const PlayedRun run = play(400);
    const auto& p = run.player;
    EXPECT_GT(p["position"][0].get<float>(), 13.9f); // past the reeds
    EXPECT_LT(p["position"][0].get<float>(), 15.1f); // short of the pit
    EXPECT_NEAR(p["position"][1].get<float>(), 0.7f, 0.05f);
    EXPECT_EQ(p["hp"], 2);
    EXPECT_EQ(run.hitPoints, (std::vector<int>{3, 2})); // full at the start, then one hit
    EXPECT_EQ(p["canBeSeen"], true);
    // Shown at the start, hidden by the bush and again by the reeds, shown on leaving the bush.
    EXPECT_EQ(run.seen, (std::vector<bool>{true, false, false, true}));
    // Drawn at most one physics step's walk behind, on the way to where she is.
    EXPECT_NEAR(p["drawnPosition"][0].get<float>(), p["position"][0].get<float>(), 6 * 0.02f);
    EXPECT_EQ(p["sex"], "Female");
    EXPECT_EQ(p["sprite"].get<std::string>().rfind("player/ilyanqui/", 0), 0u);
}

TEST(PlayerScene, TheOtherProtagonistCanBeChosen) {
    const PlayedRun run = play(20, game::Sex::Male);
    EXPECT_EQ(run.player["sex"], "Male");
    EXPECT_EQ(run.player["sprite"].get<std::string>().rfind("player/oxmaro/", 0), 0u);
}
