/*
 * Runs a level clock in a bare engine, with a temporary folder for its saved times. The fixture
 * loads a scene named tutorial whose builder makes one object with the clock, and that scene name
 * becomes the prefix of the stored keys. Tests drive it with frames of a quarter second and read
 * the elapsed time, the labels, the log and the preferences.
 */
#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/flow/level_timer.h"
#include "tests/engine/prefs/temp_folder.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// A level scene holding only the clock.
struct OneObject : engine::Template {
    // Created under the given parent and returned as the root of what was built.
    engine::GameObject* build(engine::Engine& e, engine::GameObject* parent) const override {
        engine::GameObject& o = e.createObject("Flow", parent);
        o.addComponent<LevelTimer>();
        return &o;
    }
};

struct Clock : ::testing::Test {
    test::TempFolder folder;
    engine::Engine e;
    // Declared after the folder and the engine because its initialiser uses both.
    engine::Prefs& store = e.addSystem(std::make_unique<engine::Prefs>(folder.path));
    LevelTimer* timer = nullptr;

    Clock() {
        // The scene list and the builder must be in place before the load, which uses them to make
        // the clock found below.
        e.setSceneList({"tutorial"});
        e.setSceneBuilder([](const std::string&) { return std::make_unique<OneObject>(); });
        e.loadSceneNow("tutorial");
        timer = e.findFirst<LevelTimer>();
    }
    void frames(int n) {
        // A quarter is exact in binary, so sums such as 8 x 0.25 = 2 can be compared for equality.
        for (int i = 0; i < n; ++i)
            e.frame(0.25f);
    }
    std::array<std::string, 3> shown() const { return timer->labels(); }
};

} // namespace

TEST(ClockLabels, HoursMinutesAndSecondsAtMillisecondPrecision) {
    struct Case {
        float seconds;
        std::array<std::string, 3> labels;
    };
    // Seconds are rounded to the millisecond and then cut to whole ones: 59.9996 becomes 60.000
    // and shows a minute, 59.9994 becomes 59.999 and shows 59. 3725.4 is 3600 + 2 x 60 + 5.4, and
    // 90061 is 86400 + 3600 + 60 + 1.
    const std::vector<Case> cases = {
        {3725.4f, {"01", "02", "05"}}, {59.9996f, {"00", "01", "00"}}, {59.9994f, {"00", "00", "59"}},
        {0, {"00", "00", "00"}},       {90061, {"01", "01", "01"}}, // a day and an hour: the hours label
                                                                    // shows the hour of the day
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClockLabels(c.seconds), c.labels) << c.seconds;
}

TEST_F(Clock, CountsScaledTimeAtTheEndOfEveryFrameUnlessPaused) {
    timer->StartTimer();
    frames(8);
    EXPECT_EQ(timer->timeElapsed, 2.f);
    EXPECT_EQ(shown(), (std::array<std::string, 3>{"00", "00", "02"}));

    engine::LogCapture log;
    timer->PauseTimer();
    frames(8);
    EXPECT_EQ(timer->timeElapsed, 2.f);
    timer->ReanudeTimer();
    // The timer itself is running again here; only the zero time scale holds it.
    e.setTimeScale(0);
    frames(8);
    EXPECT_EQ(timer->timeElapsed, 2.f);
    e.setTimeScale(1);
    // Four frames add one second to the 2 kept through both pauses.
    frames(4);
    EXPECT_EQ(timer->timeElapsed, 3.f);
    EXPECT_EQ(shown(), (std::array<std::string, 3>{"00", "00", "03"}));
    EXPECT_EQ(log.count("Me woa pausar"), 1);
    EXPECT_EQ(log.count("Me woa despausar"), 1);

    engine::Json state;
    engine::runStateWriters().raise(state); // what `umbral --headless --state FILE` writes
    EXPECT_EQ(state["levelTimer"]["timeElapsed"], 3.0);
    EXPECT_EQ(state["levelTimer"]["labels"], engine::Json::array({"00", "00", "03"}));
}

TEST_F(Clock, ClearingTheLevelStopsTheClockAndStoresItsTime) {
    timer->StartTimer();
    frames(6);
    timer->SaveClearedLevel();
    frames(6);
    EXPECT_EQ(timer->timeElapsed, 1.5f);
    // A second clearing with the clock stopped stores the same 1.5 again, as a further entry
    // beside the first.
    timer->SaveClearedLevel();
    EXPECT_EQ(store.getInt("tutorial_cleared"), 1);
    EXPECT_EQ(store.getFloat("tutorial_time[0]"), 1.5f);
    EXPECT_EQ(store.getFloat("tutorial_time[1]"), 1.5f);
    EXPECT_EQ(store.getFloat("tutorial_lastTime"), 1.5f);
}

TEST_F(Clock, AWrongPasswordDeletesNoTimes) {
    // A stored time that must outlive the refused attempt and go with the accepted one.
    store.setFloat("tutorial_time[0]", 80);
    engine::LogCapture log;
    // Differs from the accepted password only in the case of its letters.
    timer->clearPassword = "R7QWZ3";
    EXPECT_FALSE(timer->DeleteTimesForThisLevel("tutorial"));
    EXPECT_TRUE(store.hasKey("tutorial_time[0]"));
    // The field is emptied after a refusal as well, so each attempt has to type it again.
    EXPECT_TRUE(timer->clearPassword.empty());
    EXPECT_TRUE(log.contains("Wrong password. Did you really mean to clear this level's times?"));

    timer->clearPassword = "r7qwz3";
    EXPECT_TRUE(timer->DeleteTimesForThisLevel("tutorial"));
    EXPECT_FALSE(store.hasKey("tutorial_time[0]"));
    EXPECT_TRUE(timer->clearPassword.empty());
    EXPECT_TRUE(log.contains("Times deleted for tutorial"));
    // The accepted password must not turn up in any line logged since the capture began.
    for (const auto& l : log.lines())
        EXPECT_EQ(l.text.find("r7qwz3"), std::string::npos) << l.text;
}
