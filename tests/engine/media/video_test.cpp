/*
 * Steps a VideoPlayer through named frames in an Engine and reads the sprite it puts on the Image
 * of the same object, while playing, paused, at the end and after a stop.
 */
#include "engine/core/engine.h"
#include "engine/media/video_player.h"
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Video, PlaysFramesAndPauseHoldsTheCurrentOne) {
    Engine e;
    GameObject& o = e.createObject("Video");
    auto& image = o.addComponent<Image>();
    auto& video = o.addComponent<VideoPlayer>();
    for (int i = 0; i < 5; ++i)
        video.frames.push_back({.name = "f" + std::to_string(i)});
    // Each frame lasts 0.1 s, so 0.217 s is 2.17 frames in, which is index 2.
    video.frameRate = 10;
    video.Play();
    for (int i = 0; i < 13; ++i)
        e.frame(1 / 60.f); // 0.217 s: the third frame
    EXPECT_EQ(image.sprite.name, "f2");
    video.Pause();
    for (int i = 0; i < 60; ++i)
        e.frame(1 / 60.f);
    EXPECT_EQ(image.sprite.name, "f2");
    video.Play();
    for (int i = 0; i < 120; ++i)
        e.frame(1 / 60.f);
    EXPECT_EQ(image.sprite.name, "f4"); // no loop: the last frame stays
    video.Stop();
    // Stop shows the first frame at once, without waiting for an engine frame.
    EXPECT_EQ(image.sprite.name, "f0");
    EXPECT_FALSE(video.isPlaying());
}
