// How the player moves through the shipped tutorial, frame by frame: jumps keep their height against a
// wall.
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
