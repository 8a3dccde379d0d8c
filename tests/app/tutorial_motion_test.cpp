// How the player and the camera move through the shipped tutorial, frame by frame: both advance on every
// frame of a walk, the first frame already shows the settled view, the view goes along as she walks out
// of a room, and jumps keep their height against a wall.
#include "game/flow/flow_controller.h"
#include "scene_run.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::string fixture(const char* name) {
    return std::string(UMBRAL_TEST_DATA) + "/fixtures/" + name;
}

// The highest the player's body gets in the first frames of a scripted run.
float peakHeight(const std::string& script, int frames) {
    test::SceneRun run("tutorial", script);
    float peak = run.player().y;
    for (int i = 0; i < frames; ++i) {
        run.frame();
        peak = std::max(peak, run.player().y);
    }
    return peak;
}

} // namespace

TEST(TutorialMotion, MashingJumpAgainstTheLedgesSideRisesNoHigherThanOneJump) {
    const float oneJump = peakHeight(fixture("one_jump.input"), 90);
    EXPECT_GT(oneJump, 2.5f); // it did jump: the body stands at 0.7
    EXPECT_LE(peakHeight(fixture("wall_mash.input"), 160), oneJump + 0.05f);
}

TEST(TutorialMotion, WalkingThroughTheVillageThePlayerAndTheCameraAdvanceEveryFrame) {
    test::SceneRun run("tutorial", std::string(UMBRAL_CONTENT_DIR) + "/replays/tutorial.input");
    for (int i = 0; i < 1230; ++i) // out of the bush along the night village, the camera following
        run.frame();
    const float walkPerStep = 6 * 0.02f;
    engine::Vec2 drawn = run.drawnPlayer(), camera = run.camera();
    for (int i = 0; i < 60; ++i) {
        run.frame();
        EXPECT_GT(run.drawnPlayer().x, drawn.x) << "frame " << i;
        EXPECT_GT(run.camera().x, camera.x) << "frame " << i;
        // Drawn between the step before and the true pose, which game logic keeps.
        EXPECT_LE(run.drawnPlayer().x, run.player().x);
        EXPECT_GE(run.drawnPlayer().x, run.player().x - walkPerStep - 1e-4f);
        drawn = run.drawnPlayer();
        camera = run.camera();
    }
}

TEST(TutorialMotion, TheFirstFrameAlreadyShowsTheCameraWhereItSettles) {
    test::SceneRun run("tutorial", std::string(UMBRAL_CONTENT_DIR) + "/replays/tutorial.input");
    run.frame();
    const engine::Vec2 first = run.camera();
    run.frame();
    EXPECT_EQ(run.camera(), first);
}

TEST(TutorialMotion, ThePlayerStaysInViewWhileSheWalksOutOfTheFirstRoom) {
    test::SceneRun run("tutorial", std::string(UMBRAL_CONTENT_DIR) + "/replays/tutorial.input");
    const auto& flow = *run.engine().findFirst<game::FlowController>();
    int framesOutside = 0, framesPastTheEdge = 0;
    while (flow.currentRoomIndex == 0 && run.engine().time().frameCount < 1000) {
        run.frame();
        const auto [lo, hi] = run.view();
        if (run.drawnPlayer().x > 40) ++framesPastTheEdge; // the room's right edge: its exit
        if (run.drawnPlayer().x > hi.x || run.drawnPlayer().x < lo.x) ++framesOutside;
    }
    EXPECT_EQ(flow.currentRoomIndex, 1);
    EXPECT_GT(framesPastTheEdge, 30); // the fade to the next room takes a while
    EXPECT_EQ(framesOutside, 0);
}
