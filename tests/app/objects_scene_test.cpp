// The objects test scene played by its committed replay: the pot broken, the crate pushed, the spring,
// the wind, the quicksand, the current, the chinampa, the raft and the spawner each leave their mark in
// the state file, and the player reaches the far end unhurt. Two runs give the same state.
#include "app/app.h"
#include "headless_options.h"

#include <gtest/gtest.h>

namespace {

nlohmann::json stateAfter(long frames) {
    return test::replayStateAfter("objects_test", frames);
}

} // namespace

TEST(ObjectsScene, TheReplayCrossesEveryObjectToTheEnd) {
    const auto windy = stateAfter(400);
    EXPECT_EQ(windy["objects"]["wind"]["Wind"], -30); // blowing against her as she crosses
    EXPECT_EQ(windy["objects"]["trampoline"]["Trampoline"], 1);

    const auto end = stateAfter(960);
    const auto& o = end["objects"];
    EXPECT_EQ(o["breakable"]["Pot"]["broken"], true);
    EXPECT_EQ(o["breakable"]["Pot"]["breaks"], 1);
    EXPECT_EQ(o["pushable"]["Crate"]["scrapes"], 1);
    EXPECT_GT(o["pushable"]["Crate"]["x"].get<float>(), 11.5f); // pushed from where it stood
    EXPECT_EQ(o["quicksand"]["Quicksand"]["entries"], 1);
    EXPECT_EQ(o["quicksand"]["Quicksand"]["inside"], false);
    EXPECT_GT(o["belt"]["Belt"]["carried"].get<float>(), 2.f);
    EXPECT_EQ(o["belt"]["Belt"]["current"], false);
    EXPECT_EQ(o["chinampa"]["Chinampa"]["sinks"], 1);
    EXPECT_GE(o["attach"]["Raft"]["rides"].get<int>(), 1);
    EXPECT_EQ(o["attach"]["Raft"]["riders"], 0);
    EXPECT_GE(o["spawner"]["Spawner"].get<int>(), 5);
    EXPECT_GT(end["player"]["position"][0].get<float>(), 75.f);
    EXPECT_EQ(end["hud"]["hearts"], 1);
    EXPECT_EQ(stateAfter(960), end);
}
