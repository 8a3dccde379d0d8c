/*
 * Runs the whole application in headless mode and judges it from outside, by its exit status,
 * state file, screenshots and log. Each test takes options from the shared helper and changes them
 * before the App is built from them. Output goes to temporary paths that carry the process id, so
 * test processes running side by side do not overwrite each other's files.
 */
#include "app/app.h"
#include "engine/core/log.h"
#include "headless_options.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using test::tempPath;

TEST(Headless, TheDemoRunsItsFramesAndWritesItsState) {
    const auto state = tempPath("state.json");
    app::Options o = test::headless("demo", 600);
    o.stateFile = state.string();
    app::App game(o);
    ASSERT_EQ(game.run(), 0);
    std::ifstream in(state);
    const auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["scene"], "demo");
    EXPECT_EQ(j["frame"], 600);
    std::filesystem::remove(state);
}

TEST(Headless, AMissingContentFolderOrSceneFails) {
    app::Options o = test::headless("demo", 1);
    o.content = "/nonexistent/content";
    EXPECT_EQ(app::App(o).run(), 2);
    // The good folder is put back so that the scene is the only thing wrong; the two failures have
    // different statuses, 2 for content and 1 for the scene.
    o.content = UMBRAL_CONTENT_DIR;
    o.scene = "no such scene";
    EXPECT_EQ(app::App(o).run(), 1);
}

TEST(Headless, TwoIdenticalRunsGiveByteIdenticalScreenshots) {
    auto run = [](const std::filesystem::path& png) {
        // One frame more than the screenshot's number, so frame 30 falls within the run.
        app::Options o = test::headless("demo", 31);
        o.screenshots = {{png.string(), 30}};
        EXPECT_EQ(app::App(o).run(), 0);
        std::ifstream in(png, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto a = tempPath("a.png"), b = tempPath("b.png");
    const std::string first = run(a), second = run(b);
    // Two empty or missing files would also compare equal, so the size is checked first.
    EXPECT_GT(first.size(), 1000u);
    EXPECT_EQ(first, second);
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST(Headless, TheShowcaseHeroFollowsAScriptedWalkAndJump) {
    const auto state = tempPath("walk.json");
    app::Options o = test::headless("demo", 60);
    o.inputScript = std::string(UMBRAL_TEST_DATA) + "/fixtures/demo_walk.input";
    o.stateFile = state.string();
    ASSERT_EQ(app::App(o).run(), 0);
    std::ifstream in(state);
    const auto j = nlohmann::json::parse(in);
    EXPECT_GT(j["hero"]["x"].get<float>(), 1.5f); // walked right from 0.5
    EXPECT_EQ(j["hero"]["jumps"], 1);
    EXPECT_EQ(j["hero"]["animation"], "Jump"); // still in the air at frame 60
    std::filesystem::remove(state);
}

// The code finds its physics layers by name; a project without them must not start the game on wrong ones.
TEST(Headless, AProjectWithoutTheGamesLayersDoesNotStart) {
    const auto content = tempPath("no-layers");
    // Leftovers must go first, since the copy reports an error on files that already exist.
    std::filesystem::remove_all(content);
    std::filesystem::copy(UMBRAL_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    auto project = nlohmann::json::parse(std::ifstream(content / "project.json"));
    // Two things are broken at once, a layer and the collision list, and both messages are
    // expected below, so the check must not stop at the first.
    project["layers"].erase("9"); // CamWall
    project["ignoredCollisions"] = nlohmann::json::array();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(content / "project.json") << project.dump();
    app::Options o = test::headless("demo", 1);
    o.content = content.string();
    engine::LogCapture log;
    EXPECT_EQ(app::App(o).run(), 1);
    EXPECT_TRUE(log.contains("project.json: layers: no layer is named \"CamWall\" (the camera walls)"));
    EXPECT_TRUE(
        log.contains("project.json: ignoredCollisions: \"PlayerShown\" and \"Enemy\" must not collide"));
    std::filesystem::remove_all(content);
}
