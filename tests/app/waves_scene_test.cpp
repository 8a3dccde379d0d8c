// The waves test scene played by its committed replay: a defense room won by three kills under a cap of
// two, the walls opened and the go-arrow shown, then a cutscene read to its end, and the player on in
// the room after it.
#include "app/app.h"
#include "headless_options.h"

#include <gtest/gtest.h>

namespace {

nlohmann::json stateAfter(long frames) {
    return test::replayStateAfter("waves_test", frames);
}

} // namespace

TEST(WavesScene, TheReplayWinsTheFightThenReadsTheCutsceneToItsEnd) {
    const auto fighting = stateAfter(300);
    EXPECT_EQ(fighting["waves"]["ongoingWave"], true);
    EXPECT_LE(fighting["waves"]["alive"].get<int>(), 2); // the cap
    EXPECT_EQ(fighting["hud"]["hearts"], 5);             // a defense room's hit points

    const auto won = stateAfter(640);
    EXPECT_EQ(won["waves"]["ongoingWave"], false);
    EXPECT_EQ(won["waves"]["enemiesKilled"], 3);
    EXPECT_EQ(won["waves"]["alive"], 0);
    EXPECT_EQ(won["waves"]["arrowShown"], true);
    EXPECT_EQ(won["flow"]["currentRoomIndex"], 0);

    const auto talking = stateAfter(900);
    EXPECT_EQ(talking["flow"]["currentRoomIndex"], 1);
    EXPECT_EQ(talking["dialogue"]["conversationInProgress"], true);
    EXPECT_EQ(talking["waves"]["arrowShown"], false); // hidden on the way into the next room

    const auto after = stateAfter(1650);
    EXPECT_EQ(after["dialogue"]["conversationInProgress"], false);
    EXPECT_EQ(after["dialogue"]["bubbles"]["Elder"]["shown"],
              "Gracias por defender la aldea.\nEl camino al norte está libre.");
    EXPECT_EQ(after["flow"]["currentRoomIndex"], 2);
    EXPECT_GT(after["player"]["position"][0].get<float>(), 45.f); // walked on from the room's start
}
