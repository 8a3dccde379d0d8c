// The screens before the first level, played by their committed replay with no --scene flag: the logo
// panels and the intro clip skipped by touch, the credits opened from the title and skipped back, the
// game started by a key, and the male protagonist chosen by a double tap.
#include "app/app.h"
#include "headless_options.h"

#include <gtest/gtest.h>

namespace {

nlohmann::json stateAfter(long frames) {
    return test::replayStateAfter("", frames, "title_flow");
}

} // namespace

TEST(TitleFlow, TheReplayGoesFromTheLogosThroughTheProtagonistsChoiceToTheMap) {
    const struct {
        long frame;
        const char* scene;
        const char* menu;
        const char* field;
        nlohmann::json value;
    } steps[] = {
        {30, "logos", "credits", "panel", 0},
        {90, "logos", "credits", "panel", 1}, // the first touch ended the first panel
        {160, "intro", "video", "playing", true},
        {240, "title", "title", "loadingScene", false},
        {300, "credits", "credits", "panel", 0},
        {420, "title", "title", "loadingScene", false}, // the credits led back to the title
        {505, "character_select", "characterSelect", "tapCount", 1},
        {530, "character_select", "characterSelect", "loadingScene", true},
        {540, "character_select", "characterSelect", "sex", 0},             // Male, chosen by the first tap
        {600, "StageSelect 1", "stageSelect", "selectedLevel", "tutorial"}, // a second after the choice
    };
    for (const auto& step : steps) {
        const auto state = stateAfter(step.frame);
        EXPECT_EQ(state["scene"], step.scene) << "frame " << step.frame;
        EXPECT_EQ(state[step.menu][step.field], step.value) << "frame " << step.frame;
    }
}
