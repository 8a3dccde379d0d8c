#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/replays/ghost.h"

#include <gtest/gtest.h>

namespace {

struct GhostRun : ::testing::Test {
    engine::Engine e;
    engine::GameObject& object = e.createObject("Ghost");
    engine::SpriteRenderer& renderer = object.addComponent<engine::SpriteRenderer>();
    game::Ghost& ghost = object.addComponent<game::Ghost>();

    // A best run of 120 frames at 60 a second, walking right a tenth of a unit a frame, its picture
    // gone in frame 60.
    void follow() {
        auto run = std::make_shared<game::Replay>();
        for (int i = 0; i < 120; ++i)
            run->track.push_back({float(i + 1) / 60.0f, 0.1f * float(i), 2, i == 60 ? -1 : 0, true});
        run->sprites = {"player/ilyanqui/idle_0"};
        ghost.Follow(run, {engine::Sprite{}});
    }
};

} // namespace

TEST_F(GhostRun, StandsWhereTheBestRunWasAtTheSameLevelTime) {
    follow();
    EXPECT_FALSE(renderer.visible); // nothing before the first frame
    for (int i = 0; i < 30; ++i)
        e.frame(1 / 60.0f);
    EXPECT_EQ(ghost.shownSample(), 29);
    EXPECT_FLOAT_EQ(object.transform().position().x, 2.9f);
    EXPECT_FLOAT_EQ(object.transform().position().y, 2);
    EXPECT_TRUE(renderer.flipX);
    EXPECT_TRUE(renderer.visible);
    // Paused, the level's time stands and so does the ghost.
    e.setTimeScale(0);
    for (int i = 0; i < 10; ++i)
        e.frame(1 / 60.0f);
    EXPECT_EQ(ghost.shownSample(), 29);
    // At half speed a frame is half a recorded frame.
    e.setTimeScale(0.5f);
    for (int i = 0; i < 62; ++i)
        e.frame(1 / 60.0f);
    EXPECT_EQ(ghost.shownSample(), 60);
    EXPECT_FALSE(renderer.visible); // the run's player was not drawn then
}

TEST_F(GhostRun, StaysAtTheBestRunsEnd) {
    follow();
    for (int i = 0; i < 200; ++i)
        e.frame(1 / 60.0f);
    EXPECT_EQ(ghost.shownSample(), 119);
    EXPECT_FLOAT_EQ(object.transform().position().x, 11.9f);
}
