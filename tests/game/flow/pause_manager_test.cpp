/*
 * Runs a real engine frame by frame through pausing, resuming and leaving a level, and checks the
 * time scale, the panel, the button and the active scene after each step. The fixture loads
 * "tutorial", looks up the objects the tests need and runs one frame before a test body starts.
 * Tests then pause through the static input event, through the toggle or through PauseIfRunning.
 * The pointers it keeps belong to the loaded scene, so they are good only until another scene
 * replaces it.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/flow/level_timer.h"
#include "game/flow/pause_manager.h"
#include "game/foundation/input_manager.h"

#include <gtest/gtest.h>

using game::PauseManager;

namespace {

// Counts the frames and the tenths of a second of scaled time it has lived through.
struct Ticker : engine::Component {
    int frames = 0;
    int tenths = 0;
    void onStart() override {
        startRoutine(countFrames());
        startRoutine(countTenths());
    }
    engine::Routine countFrames() {
        while (true) {
            // This wait is counted in frames, not in time, so the loop resumes even while the time
            // scale is 0.
            co_await engine::nextFrame();
            ++frames;
        }
    }
    engine::Routine countTenths() {
        while (true) {
            // Needs scaled time to pass: at 1/60 s a frame it takes about six frames, and at time
            // scale 0 it stays suspended.
            co_await engine::waitSeconds(0.1f);
            ++tenths;
        }
    }
};

// A level without its flow: the pause with its panel and button, the level clock and a ticker.
struct Level : engine::Template {
    engine::GameObject* build(engine::Engine& e, engine::GameObject* parent) const override {
        engine::GameObject& root = e.createObject("Level", parent);
        engine::GameObject& panel = e.createObject("Panel", &root);
        engine::GameObject& button = e.createObject("PauseButton", &root);
        auto& pause = e.createObject("Pause", &root).addComponent<PauseManager>();
        pause.pausePanel = &panel;
        pause.pauseButton = &button;
        e.createObject("Flow", &root).addComponent<game::LevelTimer>();
        e.createObject("Ticker", &root).addComponent<Ticker>();
        return &root;
    }
};

struct Empty : engine::Template {
    engine::GameObject* build(engine::Engine& e, engine::GameObject* parent) const override {
        return &e.createObject("Nothing", parent);
    }
};

struct Pause : ::testing::Test {
    engine::Engine e;
    PauseManager* pause = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* button = nullptr;

    // The scene list and the builder have to be in place before loadSceneNow, which uses them. Any
    // name but "tutorial" builds the Empty scene, enough to tell that a load happened.
    explicit Pause(std::vector<std::string> scenes = {"tutorial", "StageSelect 1"}) {
        e.addSystem(std::make_unique<engine::TweenSystem>(e));
        e.setSceneList(std::move(scenes));
        e.setSceneBuilder([](const std::string& name) -> std::unique_ptr<engine::Template> {
            if (name == "tutorial") return std::make_unique<Level>();
            return std::make_unique<Empty>();
        });
        e.loadSceneNow("tutorial");
        pause = e.findFirst<PauseManager>();
        panel = e.findObject("Panel");
        button = e.findObject("PauseButton");
        frames(1);
    }
    void frames(int n, float delta = 1 / 60.f) {
        for (int i = 0; i < n; ++i)
            e.frame(delta);
    }
};

// Its scene list lacks "StageSelect 1", the scene ExitLevel asks for, so that load must be
// refused.
struct PauseWithoutStageSelect : Pause {
    PauseWithoutStageSelect() : Pause({"tutorial"}) {}
};

} // namespace

TEST_F(Pause, HidesItsPanelBeforeTheFirstFrame) {
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(PauseManager::Instance.get(), pause);
}

TEST_F(Pause, TwoPressesInARowPauseAndResume) {
    std::vector<bool> raised;
    // OnPause is static and outlives the test, while the listener writes to a local vector. It is
    // therefore removed by its id before the test ends.
    const auto id = PauseManager::OnPause.add([&](bool paused) { raised.push_back(paused); });
    engine::LogCapture log;

    game::InputManager::Pause.raise();
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(e.time().timeScale, 0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(button->activeSelf());

    game::InputManager::Pause.raise();
    PauseManager::OnPause.remove(id);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(e.time().timeScale, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(button->activeSelf());

    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    std::vector<std::string> lines;
    // Other messages may be captured as well, so only the two of interest are kept, in the order
    // they were logged.
    for (const auto& l : log.lines())
        if (l.text == "Pause" || l.text == "Resume") lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Pause", "Resume"}));
}

TEST_F(Pause, StopsScaledTimeWhileFrameWaitsGoOn) {
    auto* clock = e.findFirst<game::LevelTimer>();
    auto* ticker = e.findFirst<Ticker>();
    clock->StartTimer();
    // 30 frames of 1/60 s make 0.5 s on the clock, well over the 0.4 checked below.
    frames(30);
    const float clocked = clock->timeElapsed;
    const int tenths = ticker->tenths;
    const int counted = ticker->frames;
    EXPECT_GT(clocked, 0.4f);

    pause->TogglePause();
    frames(60);
    // Exact equality holds for the floats because a frame at time scale 0 adds nothing to the
    // clock.
    EXPECT_EQ(clock->timeElapsed, clocked);
    EXPECT_EQ(ticker->tenths, tenths);
    EXPECT_EQ(ticker->frames, counted + 60);

    pause->TogglePause();
    frames(30);
    EXPECT_NEAR(clock->timeElapsed, clocked + 0.5f, 1e-3f);
    // Half a second holds about five tenths; asking for four leaves room for rounding and for a
    // wait cut in two by the pause.
    EXPECT_GE(ticker->tenths, tenths + 4);
}

TEST_F(Pause, LosingTheFocusPausesARunningGameOnly) {
    PauseManager::PauseIfRunning();
    EXPECT_TRUE(pause->IsPaused());
    // A second call must leave the game paused; a plain toggle would resume it here.
    PauseManager::PauseIfRunning();
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(e.time().timeScale, 0);
}

// Outside a level (no level flow to fade with) the stage select loads at once.
TEST_F(Pause, ExitWithoutALevelFlowLoadsTheStageSelectAtOnce) {
    pause->TogglePause();
    pause->ExitLevel();
    EXPECT_EQ(e.time().timeScale, 1);
    // ExitLevel restores the time scale itself, but the new scene becomes active only once a frame
    // has run.
    frames(1);
    EXPECT_EQ(e.activeSceneName(), "StageSelect 1");
}

TEST_F(PauseWithoutStageSelect, ExitToASceneOutsideTheListIsRefusedAndTheGameRunsAgain) {
    engine::LogCapture log;
    pause->TogglePause();
    pause->ExitLevel();
    // 100 frames, about 1.7 s, would let a delayed load show itself. The scene stays, so pause and
    // panel can still be read.
    frames(100);
    EXPECT_EQ(e.activeSceneName(), "tutorial");
    EXPECT_TRUE(log.contains("Scene 'StageSelect 1' couldn't be loaded because it is not in the scene list"));
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_FALSE(panel->activeSelf());
}
