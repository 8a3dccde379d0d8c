/*
 * Checks that assist settings are stored, read back and remembered for the length of a run. Values
 * go through Prefs, which has to be added to an engine before Assists is used. One test reopens
 * the same folder with a second engine to stand for a new session.
 */
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/assists.h"
#include "tests/engine/prefs/temp_folder.h"

#include <gtest/gtest.h>

using game::Assists;

TEST(Assists, AreOffUntilStoredAndOutliveTheSession) {
    test::TempFolder folder;
    {
        engine::Engine e;
        e.addSystem(std::make_unique<engine::Prefs>(folder.path));
        EXPECT_EQ(Assists::Stored(), Assists{});
        EXPECT_FALSE(Assists::Stored().any());
        Assists a;
        a.speedPercent = 50;
        a.forgivingJumps = true;
        Assists::Store(a);
    }
    // The first engine ended with the block above, so these values can come only from the folder.
    engine::Engine e;
    auto& store = e.addSystem(std::make_unique<engine::Prefs>(folder.path));
    EXPECT_EQ(Assists::Stored().speedPercent, 50);
    EXPECT_FLOAT_EQ(Assists::Stored().timeScale(), 0.5f);
    EXPECT_TRUE(Assists::Stored().forgivingJumps);
    EXPECT_FALSE(Assists::Stored().noDamage);
    store.setInt("assist_speed", 33); // no speed the panel offers
    // An unlisted speed falls back to 100, full speed.
    EXPECT_EQ(Assists::Stored().speedPercent, 100);
}

TEST(Assists, TheSpeedButtonStepsThroughTheThreeSpeeds) {
    Assists a;
    // Starting from the default of 100, the order is 70, 50, 100 and round again.
    for (int expected : {70, 50, 100, 70}) {
        a.speedPercent = a.nextSpeed();
        EXPECT_EQ(a.speedPercent, expected);
    }
}

TEST(Assists, ARunIsAssistedOnceAnyAssistWasOnDuringIt) {
    engine::Engine e;
    e.addSystem(std::make_unique<engine::Prefs>("", engine::Prefs::Access::Memory));
    Assists::StartRun();
    EXPECT_FALSE(Assists::RunIsAssisted());
    Assists on;
    on.noDamage = true;
    Assists::Store(on);
    // The stored settings no longer show an assist, so the run's mark has to be kept apart from
    // them.
    Assists::Store(Assists{}); // turned off again: the run stays assisted
    EXPECT_TRUE(Assists::RunIsAssisted());
    Assists::StartRun(); // the next run starts with everything off
    EXPECT_FALSE(Assists::RunIsAssisted());
}
