/*
 * Checks what raycast and anyColliderInBox report for boxes at known places. The scenes take no
 * steps, so the queries must see colliders as they stand at the moment of the call, including ones
 * just made or switched off. Expected distances follow from box centres and half sizes.
 */
#include "engine/physics/box_collider2d.h"
#include "scene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using engine::layerBit;
using namespace test;

TEST(Rays, HitTheClosestColliderWithPointNormalAndDistance) {
    Scene s;
    // Made before the near box, so returning the first collider created would fail the test.
    s.box("Far", {6, 0}, {1, 1});
    GameObject& near = s.box("Near", {3, 0}, {1, 1});

    // The direction has length 2 on purpose: the distance must come out in world units, 3 - 0.5 =
    // 2.5, and not as a multiple of the direction.
    auto hit = s.physics.raycast({0, 0.25f}, {2, 0}, 10);

    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &near);
    EXPECT_EQ(hit->collider, near.getComponent<engine::BoxCollider2D>());
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-5f);
    EXPECT_NEAR(hit->point.y, 0.25f, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hit->normal.y, 0.0f, 1e-5f);
}

// No face is crossed on the way in, so the hit takes the start as its point and the reversed ray
// direction as its normal. The wall, 2 units ahead, must lose to it.
TEST(Rays, StartingInsideAColliderHitItAtDistanceZero) {
    Scene s;
    s.box("Wall", {3, 0}, {1, 1});
    GameObject& around = s.box("Around", {0, 0}, {2, 2});

    auto hit = s.physics.raycast({0.5f, 0}, {1, 0}, 10);

    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &around);
    EXPECT_EQ(hit->distance, 0.0f);
    EXPECT_EQ(hit->point, Vec2(0.5f, 0));
    EXPECT_EQ(hit->normal, Vec2(-1, 0));
}

TEST(Rays, CountTriggersAndSkipLayersOutsideTheMask) {
    Scene s;
    GameObject& zone = s.box("Zone", {2, 0}, {1, 1}, 5, true);
    GameObject& wall = s.box("Wall", {4, 0}, {1, 1}, 6);

    EXPECT_EQ(s.physics.raycast({0, 0}, {1, 0}, 10)->object, &zone);
    EXPECT_EQ(s.physics.raycast({0, 0}, {1, 0}, 10, layerBit(6))->object, &wall);
    EXPECT_FALSE(s.physics.raycast({0, 0}, {1, 0}, 10, layerBit(7)));
    // The zone's near face is at x 1.5, just beyond the ray's end at 1.4.
    EXPECT_FALSE(s.physics.raycast({0, 0}, {1, 0}, 1.4f)); // too short to reach
}

TEST(Rays, SeeCollidersMadeThisFrameAndNotSwitchedOffOnes) {
    Scene s;
    GameObject& floor = s.box("Floor", {0, -3}, {4, 1});
    EXPECT_TRUE(s.physics.raycast({0, 0}, {0, -1}, 10)); // before any step

    // Takes effect on the next query, without a step in between.
    floor.getComponent<engine::BoxCollider2D>()->setEnabled(false);
    EXPECT_FALSE(s.physics.raycast({0, 0}, {0, -1}, 10));
}

struct BadRay {
    std::string name;
    Vec2 origin, direction;
    float distance;
};

class DegenerateRays : public testing::TestWithParam<BadRay> {};

// The rays with a valid origin start inside the box and would hit it at distance 0 if their bad
// length or direction were let through.
TEST_P(DegenerateRays, HitNothingAndDoNotAbort) {
    Scene s;
    s.box("Around", {0, 0}, {2, 2});
    const BadRay& r = GetParam();
    EXPECT_FALSE(s.physics.raycast(r.origin, r.direction, r.distance));
}

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// The cases spoil one value at a time, so a failure names the input that was not refused.
INSTANTIATE_TEST_SUITE_P(Rays, DegenerateRays,
                         testing::Values(BadRay{"ZeroLength", {0, 0}, {1, 0}, 0},
                                         BadRay{"ZeroDirection", {0, 0}, {0, 0}, 5},
                                         BadRay{"NegativeLength", {0, 0}, {1, 0}, -1},
                                         BadRay{"NotANumberOrigin", {notANumber, 0}, {1, 0}, 5},
                                         BadRay{"NotANumberDirection", {0, 0}, {notANumber, 1}, 5},
                                         BadRay{"NotANumberLength", {0, 0}, {1, 0}, notANumber}),
                         [](const auto& p) { return p.param.name; });

// An infinite length is accepted, unlike a NaN one; the hit is still the near face at 500 - 0.5.
TEST(Rays, OfEndlessLengthStillHit) {
    Scene s;
    s.box("Far", {500, 0}, {1, 1});
    auto hit = s.physics.raycast({0, 0}, {1, 0}, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 499.5f, 1e-3f);
}

TEST(Rays, ABoxQueryFindsOnlyCollidersOfTheMaskThatTouchIt) {
    Scene s;
    GameObject& crate = s.box("Crate", {3, 0}, {1, 1});
    crate.setLayer(10);
    s.box("Other", {0, 0}, {1, 1});
    // The crate spans x 2.5 to 3.5, so a box ending at 2.6 overlaps it by 0.1 and one ending at
    // 2.4 misses it.
    EXPECT_TRUE(s.physics.anyColliderInBox({2, -1}, {2.6f, 1}, layerBit(10)));
    EXPECT_FALSE(s.physics.anyColliderInBox({1, -1}, {2.4f, 1}, layerBit(10))) << "short of the crate";
    EXPECT_FALSE(s.physics.anyColliderInBox({-1, -1}, {1, 1}, layerBit(10))) << "another layer";
    // The same box as in the line before, now with the mask of the layer that Other was made on.
    EXPECT_TRUE(s.physics.anyColliderInBox({-1, -1}, {1, 1}, layerBit(0)));
}
