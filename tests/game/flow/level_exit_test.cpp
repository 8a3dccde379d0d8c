// Leaving a level from the pause panel: time runs again, the level's own fade goes to dark and the stage
// select loads there; a load that is refused leaves the level running, unpaused, with a log line.
#include "engine/core/log.h"
#include "game/flow/pause_manager.h"
#include "level_rig.h"

#include <gtest/gtest.h>

namespace {

struct ExitCase {
    const char* name;
    bool stageSelectListed; // the stage select is in the scene list
    bool stageSelectBuilds; // and its file builds
    const char* sceneAfter; // the active scene once the fade has gone both ways
};

const ExitCase exitCases[] = {
    {"LoadsTheStageSelectAtTheDarkPoint", true, true, "StageSelect 1"},
    {"OutsideTheSceneListIsRefused", false, true, "nivel_test"},
    {"AStageSelectThatWillNotBuildIsRefused", true, false, "nivel_test"},
};

class LevelExit : public testing::TestWithParam<ExitCase> {};

TEST_P(LevelExit, FromThePausePanel) {
    const ExitCase& c = GetParam();
    test::LevelRig level(1);
    if (c.stageSelectListed) level.engine.setSceneList({"nivel_test", "StageSelect 1"});
    level.engine.setSceneBuilder([&c](const std::string&) -> std::unique_ptr<engine::Template> {
        if (!c.stageSelectBuilds) return nullptr;
        return std::make_unique<test::LevelRig::Nothing>();
    });
    engine::GameObject& panel = level.engine.createObject("Panel");
    auto& pause = level.engine.createObject("Pause").addComponent<game::PauseManager>();
    pause.pausePanel = &panel;
    level.frames(2);
    auto* clock = level.flow->gameObject().getComponent<game::LevelTimer>();
    clock->StartTimer();

    pause.TogglePause();
    engine::LogCapture log;
    pause.ExitLevel();
    EXPECT_EQ(level.engine.time().timeScale, 1) << "time runs again so that the fade can";
    level.seconds(0.4f); // most of the way to dark: still in the level
    EXPECT_EQ(level.engine.activeSceneName(), "nivel_test");
    EXPECT_LT(level.fade->amount(), engine::FullScreenFade::clearAmount);
    level.seconds(0.7f); // past the dark point and back
    EXPECT_EQ(level.engine.activeSceneName(), std::string(c.sceneAfter));
    if (level.engine.activeSceneName() == "StageSelect 1") return;

    EXPECT_TRUE(log.contains("Leaving the level was refused: the level goes on"));
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(level.engine.time().timeScale, 1);
    const float clocked = clock->timeElapsed;
    level.seconds(0.5f);
    EXPECT_GT(clock->timeElapsed, clocked) << "the level goes on";
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelExit, testing::ValuesIn(exitCases),
                         [](const testing::TestParamInfo<ExitCase>& p) { return std::string(p.param.name); });

} // namespace
