/*
 * Checks how layers decide which bodies collide and which colliders a ray can see. Most scenes use
 * gameLayers, where enemies pass through the ground and through both player layers, while the
 * players stand on the ground. The tests then change a body's layer or the whole settings between
 * steps and look at positions, rays and logged contacts to see that the change took effect.
 */
#include "scene.h"

#include <gtest/gtest.h>

using engine::layerBit;
using engine::PhysicsSettings;
using namespace test;

namespace {
constexpr int ground = 8, playerShown = 10, playerHidden = 11, enemy = 12;
// 65792 is 256 + 65536, the bits of layers 8 and 16.
constexpr std::uint32_t walkableOrPushable = 65792;

PhysicsSettings gameLayers() {
    PhysicsSettings s;
    s.layerNames[ground] = "Ground";
    s.layerNames[17] = "JumpDown";
    // Given in one order only, yet it keeps the pair apart whichever layer is asked about first.
    s.setCollision(enemy, ground, false);
    s.setCollision(playerShown, enemy, false);
    s.setCollision(playerHidden, enemy, false);
    return s;
}
} // namespace

TEST(Layers, GroundProbeMaskHitsLayers8And16AndNothingElse) {
    for (int layer = 0; layer < engine::layerCount; ++layer) {
        Scene s;
        // The box's top is at y -0.5, well within the ray's length of 2, so only the mask decides
        // the hit.
        s.box("Below", {0, -1}, {2, 1}, layer);
        const bool hit = s.physics.raycast({0, 0}, {0, -1}, 2, walkableOrPushable).has_value();
        EXPECT_EQ(hit, layer == 8 || layer == 16) << "layer " << layer;
    }
}

TEST(Layers, PairsTheMatrixSeparatesPassThroughEachOther) {
    Scene s(gameLayers());
    s.box("Ground", {0, 0}, {20, 1}, ground);
    GameObject& player = s.body("Player", {-3, 3}, {1, 1}, playerShown);
    GameObject& enemyBody = s.body("Enemy", {3, 3}, {1, 1}, enemy);

    s.steps(60);

    EXPECT_NEAR(at(player).y, 1.0f, 0.03f);
    // With its centre below -1 the enemy's top is under the ground's lower face at -0.5, so it has
    // passed right through.
    EXPECT_LT(at(enemyBody).y, -1.0f);
}

TEST(Layers, AChangeAtRunTimeFiltersThePairsAgain) {
    Scene s(gameLayers());
    s.box("Ground", {0, 0}, {20, 1}, ground);
    GameObject& body = s.body("Body", {0, 3}, {1, 1}, playerShown);
    s.steps(60);
    ASSERT_NEAR(at(body).y, 1.0f, 0.03f);

    // Done while the body rests on the ground: the touching pair has to be filtered again, or the
    // body would stay where it is.
    body.setLayer(enemy);
    s.steps(30);

    EXPECT_LT(at(body).y, 0.0f);
}

TEST(Layers, APairThatStartsCollidingTouchesInTheNextStep) {
    Scene s(gameLayers());
    s.box("Ground", {0, 0}, {20, 1}, ground);
    // The body's lower edge is at 0.1 and the ground's top at 0.5, so they overlap by 0.4 from the
    // start.
    GameObject& body = s.body("Body", {0, 0.6f}, {1, 1}, enemy); // inside the ground, passing through
    rb(body).gravityScale = 0;
    ContactLog& log = listen(body);
    s.steps(2);

    body.setLayer(playerShown);
    s.steps(1);

    // A single line also proves that the two steps on the enemy layer reported nothing.
    EXPECT_EQ(log.changes(), std::vector<std::string>{"contact begin Ground"});
}

TEST(Layers, HiddenPlayerStaysOnTheFloorAndLeavesTheSightRays) {
    Scene s(gameLayers());
    s.box("Floor", {0, 0}, {20, 1}, ground);
    GameObject& player = s.body("Player", {0, 1}, {1, 1}, playerShown);
    ContactLog& log = listen(player);
    s.steps(30);
    const float standing = at(player).y;
    // The ray runs at y 1 from x -5 to 5, through the standing player; the mask leaves the floor
    // out.
    auto sight = [&] { return s.physics.raycast({-5, 1}, {1, 0}, 10, layerBit(playerShown)); };
    ASSERT_TRUE(sight());

    player.setLayer(playerHidden);
    s.steps(50);

    EXPECT_FALSE(sight());
    EXPECT_NEAR(at(player).y, standing, 1e-3f);
    // Both player layers collide with the ground, so the change of layer keeps the contact: no end
    // and no second begin.
    EXPECT_EQ(log.changes(), std::vector<std::string>{"contact begin Floor"});
}

TEST(Layers, SettingsAnswerMasksAndNames) {
    PhysicsSettings s = gameLayers();

    EXPECT_EQ(s.layerNamed("JumpDown"), 17);
    EXPECT_EQ(s.layerNamed("Default"), 0);
    EXPECT_EQ(s.layerNamed("Nowhere"), -1);
    EXPECT_EQ(s.layerNamed(""), -1);
    EXPECT_EQ(s.collisionMask(enemy),
              engine::allLayers & ~layerBit(ground) & ~layerBit(playerShown) & ~layerBit(playerHidden));
    EXPECT_EQ(s.collisionMask(playerShown), s.collisionMask(playerHidden));
    EXPECT_FALSE(s.collides(ground, enemy));
    EXPECT_FALSE(s.collides(enemy, ground));

    // Clears the bit in row 3 and leaves row 4 as it is, so collides has to consult both rows.
    s.collisionMatrix[3] &= ~layerBit(4); // one row alone is enough to keep a pair apart
    EXPECT_FALSE(s.collides(4, 3));
    // Numbers that are not layers answer false and must not index the matrix.
    EXPECT_FALSE(s.collides(-1, 3));
    EXPECT_FALSE(s.collides(3, 32));
}

TEST(Layers, NewSettingsTakeEffectAtOnce) {
    Scene s;
    s.box("Ground", {0, 0}, {20, 1}, ground);
    GameObject& body = s.body("Body", {0, 3}, {1, 1}, enemy);
    s.steps(60);
    ASSERT_NEAR(at(body).y, 1.0f, 0.03f);

    PhysicsSettings lighter = gameLayers();
    lighter.gravity = {0, 0};
    // Replaces the settings of a running world: gravity goes, and the enemy layer stops colliding
    // with the ground the body rests on.
    s.physics.setSettings(lighter);
    rb(body).setVelocity({0, -1});
    // 50 steps are 1 s, so at speed 1 the body sinks from y 1 to y 0.
    s.steps(50);

    EXPECT_NEAR(at(body).y, 0.0f, 0.03f); // falls through at the speed it was given
}
