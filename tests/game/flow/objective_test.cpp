/*
 * Checks the on-screen objective line and the sound of the go arrow by counting frames and calls.
 * The objective fixture builds a container with a text inside it and three lines to show. Time
 * moves in steps of a sixtieth of a second, so five seconds is 300 frames.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/current_objective_text.h"
#include "game/flow/go_arrow.h"

#include <gtest/gtest.h>

namespace {

struct Objective : testing::Test {
    engine::Engine e;
    game::CurrentObjectiveText* objective = nullptr;
    engine::GameObject* box = nullptr;

    Objective() {
        engine::GameObject& o = e.createObject("Objective");
        box = &e.createObject("Box", &o);
        objective = &o.addComponent<game::CurrentObjectiveText>();
        objective->boxContainer = box;
        objective->dialogueText = &e.createObject("Text", box).addComponent<engine::Text>();
        objective->dialogueStrings = {"Cruza el rio", "Escondete", "Sigue la flecha"};
        // Hidden at first, so that a visible box can only come from ShowObjective.
        box->setActive(false);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(1 / 60.f);
    }
};

} // namespace

TEST_F(Objective, ShowsTheLineForFiveSecondsOfGameTime) {
    objective->ShowObjective(1);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(objective->dialogueText->text, "Escondete");
    frames(60);
    e.setTimeScale(0); // a pause holds the box on screen
    frames(600);
    EXPECT_TRUE(box->activeSelf());
    e.setTimeScale(1);
    // 60 + 238 = 298 frames of game time, just short of 300; the three below make 301. The margin
    // leaves room for rounding in the summed steps.
    frames(60 * 4 - 2);
    EXPECT_TRUE(box->activeSelf());
    frames(3);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(Objective, ALaterLineGetsItsOwnFiveSeconds) {
    objective->ShowObjective(0);
    frames(180);
    objective->ShowObjective(2);
    // 301 frames after the first line but only 121 after the second.
    frames(121);
    EXPECT_TRUE(box->activeSelf()); // the first line's timer no longer hides it
    EXPECT_EQ(objective->dialogueText->text, "Sigue la flecha");
    frames(180);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(Objective, ALineThatDoesNotExistIsRefusedWithAMessage) {
    engine::LogCapture log;
    // Three lines are numbered 0 to 2, so 3 is the first index out of range.
    objective->ShowObjective(3);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(log.contains("Objective: CurrentObjectiveText: no objective line 3"));
}

TEST(GoArrow, PlaysOnTheFirstOfEveryFourCallsAfterEachEnabling) {
    engine::Engine e;
    engine::GameObject& o = e.createObject("Arrow");
    auto& arrow = o.addComponent<game::GoArrow>();
    engine::LogCapture log;
    // This engine has no audio manager, so each attempt to play leaves this message, and counting
    // it counts the plays.
    const char* played = "AudioManager: there is no audio manager to play the effect NextWave";
    // Calls 1 and 5 play, which makes two.
    for (int i = 0; i < 8; ++i)
        arrow.PlayGoSound();
    EXPECT_EQ(log.count(played), 2);
    arrow.PlayGoSound(); // the ninth
    // The ninth call is the third play. Enabling starts the count afresh, so the next call plays
    // too; without that it would be the silent tenth.
    o.setActive(false);
    o.setActive(true);
    arrow.PlayGoSound();
    EXPECT_EQ(log.count(played), 4);
}
