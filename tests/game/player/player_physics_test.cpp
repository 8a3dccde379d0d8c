// The stand-alone body: its own gravity, and the way back to the last point above ground.
#include "game/player/player_physics.h"
#include "tests/game/player/player_rig.h"

#include <gtest/gtest.h>

TEST(PlayerPhysics, FallsUnderItsOwnGravityAndReturnsAboveGroundBelowTheLimit) {
    test::PlayerRig rig;
    rig.floor({0, 0}, 4);
    engine::Engine& e = rig.engine;
    e.beginBatch();
    engine::GameObject& o = e.createObject("Body");
    o.setLayer(test::shippedLayers().playerShown);
    o.transform().setPosition(engine::Vec2(0, 3));
    o.addComponent<engine::Rigidbody2D>().bodyType = engine::BodyType::Kinematic;
    auto& body = o.addComponent<game::PlayerPhysics>();
    body.lowerLimit = -5;
    e.endBatch();
    rig.step();
    EXPECT_EQ(body.initialPos, engine::Vec3(0, 3, 0));
    EXPECT_EQ(body.respawnPos, engine::Vec3(0, 3, 0)); // ground 3 below, within reach of the probe
    EXPECT_NEAR(body.velocity.y, 3 * -9.81f * 0.02f, 1e-5f);
    // The shipped project's: everything but the enemies and their own ground.
    EXPECT_EQ(game::PlayerPhysics::player_collisionMask,
              rig.physics.settings().collisionMask(test::shippedLayers().playerShown));
    EXPECT_EQ(game::PlayerPhysics::player_collisionMask & engine::layerBit(test::shippedLayers().enemy), 0u);
    EXPECT_TRUE(body.GetCollider2D() == nullptr);

    o.transform().setPosition(engine::Vec2(20, -4)); // off the floor, above the limit
    for (int i = 0; i < 13; ++i)                     // long enough to fall below the limit from there
        rig.step();
    EXPECT_NEAR(o.transform().position().x, 0, 1e-5f);
    EXPECT_GT(o.transform().position().y, 2.f); // put back where ground was last found below it
}
