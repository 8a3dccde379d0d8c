/*
 * Checks that the camera takes its offset from the target at the start and then closes a fixed
 * fraction of the gap in each physics step, however many steps a frame holds.
 */
#include "engine/core/engine.h"
#include "game/camera/basic_camera.h"

#include <gtest/gtest.h>

TEST(BasicCamera, KeepsItsStartDistanceAndClosesInEveryPhysicsStep) {
    engine::Engine e;
    engine::GameObject& target = e.createObject("Target");
    // Batching lets position and target be set before the camera wakes and measures its offset.
    e.beginBatch();
    engine::GameObject& cameraObject = e.createObject("Camera");
    cameraObject.transform().setPosition(engine::Vec3(1, 2, -10));
    auto& camera = cameraObject.addComponent<game::BasicCamera>();
    camera.target = &target;
    e.endBatch();
    e.frame(0.02f);
    EXPECT_EQ(camera.offset, engine::Vec3(1, 2, -10));

    target.transform().setPosition(engine::Vec2(10, 0));
    e.frame(0.02f); // one step: a tenth of the way (0.02 s x 5)
    EXPECT_NEAR(cameraObject.transform().position().x, 1 + 10 * 0.1f, 1e-4f);
    EXPECT_EQ(camera.intendedPos, engine::Vec3(11, 2, -10));
    e.frame(0.04f); // two steps
    // Each step leaves 0.9 of the gap. Three steps so far leave 10 x 0.729 = 7.29, so x is 3.71.
    EXPECT_NEAR(cameraObject.transform().position().x, 11 - 10 * 0.9f * 0.9f * 0.9f, 1e-4f);
    EXPECT_NEAR(cameraObject.transform().position().y, 2, 1e-5f);
    EXPECT_NEAR(cameraObject.transform().position().z, -10, 1e-5f);
}
