/*
 * Checks the 3D side of physics inside the shared test scene: what a ray hits among box colliders,
 * and which contacts trigger boxes report. A helper puts boxes into the scene; the ray test cases
 * query them directly, while the trigger case moves transforms, steps the engine and then reads
 * the contact logs. Those logs are attached before the first step, so that no early contact is
 * missed.
 */
#include "engine/physics/box_collider3d.h"
#include "scene.h"

#include <gtest/gtest.h>

using engine::BoxCollider3D;
using engine::Vec3;
using namespace test;

namespace {
GameObject& box3(Scene& s, const std::string& name, Vec3 position, Vec3 size, bool trigger = false,
                 int layer = 0) {
    GameObject& o = s.engine.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(position);
    auto& b = o.addComponent<BoxCollider3D>();
    b.size = size;
    b.isTrigger = trigger;
    return o;
}
} // namespace

TEST(Space3D, RayHitsTheBoxesAndNotThe2DColliders) {
    Scene s;
    s.box("Flat", {2, 0}, {1, 1});
    GameObject& wall = box3(s, "Wall", {5, 0, 0}, {2, 2, 2}, false, 19);

    // The direction is 3 long, yet the expected distance is 4, the gap to the near face at 5 - 1.
    // Distances are therefore in world units, not multiples of the direction.
    auto hit = s.physics.raycast3D({0, 0, 0}, {3, 0, 0}, 10);

    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &wall);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit->point.x, 4.0f, 1e-5f);
    EXPECT_EQ(hit->normal, Vec3(-1, 0, 0));
    // Flat is 1 wide and centred on x = 2, so its near edge is at 1.5.
    EXPECT_NEAR(s.physics.raycast({0, 0}, {1, 0}, 10)->distance, 1.5f, 1e-5f); // the 2D ray skips the box
}

TEST(Space3D, RayFollowsScaleTurnMaskAndStartsInside) {
    Scene s;
    GameObject& wall = box3(s, "Wall", {0, 5, 0}, {1, 2, 1}, false, 9);
    wall.transform().setRotation(90); // now 2 wide and 1 high
    // Scale applies before the turn: 1 x 2 becomes 1 x 4, then 4 wide and 1 high. The box spans x
    // -2 to 2 and y 4.5 to 5.5, so a ray at x = 1.5 hits only if both are applied.
    wall.transform().setLocalScale({1, 2, 1});

    auto down = s.physics.raycast3D({1.5f, 10, 0}, {0, -1, 0}, 10, engine::layerBit(9));
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 5.5f, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(s.physics.raycast3D({1.5f, 10, 0}, {0, -1, 0}, 10, engine::layerBit(19)));
    EXPECT_FALSE(s.physics.raycast3D({1.5f, 10, 3}, {0, -1, 0}, 10)); // passes in front of it
    EXPECT_EQ(s.physics.raycast3D({0, 5, 0}, {1, 0, 0}, 10)->distance, 0.0f);
    // A ray without direction or without length hits nothing.
    EXPECT_FALSE(s.physics.raycast3D({0, 0, 0}, {0, 0, 0}, 10));
    EXPECT_FALSE(s.physics.raycast3D({0, 0, 0}, {0, 1, 0}, 0));
}

TEST(Space3D, TriggerBoxesReportBeginStayAndEnd) {
    Scene s;
    GameObject& zone = box3(s, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    ContactLog& zoneLog = listen(zone);
    GameObject& mover = box3(s, "Mover", {5, 0, 0}, {1, 1, 1});
    GameObject& solid = box3(s, "Solid", {0, 0, 0}, {1, 1, 1});
    ContactLog& solidLog = listen(solid);
    s.steps(1);

    mover.transform().setPosition(Vec3(0.5f, 0, 0));
    s.steps(3);
    // Only z changes, so x and y still overlap and the end must come from depth.
    mover.transform().setPosition(Vec3(0.5f, 0, 5)); // away along z
    s.steps(1);

    // Each step: ends, then begins, then stays, each in the order the pairs were made.
    EXPECT_EQ(zoneLog.lines,
              (std::vector<std::string>{"trigger begin Solid",                       // first step
                                        "trigger begin Mover", "trigger stay Solid", // mover in
                                        "trigger stay Mover", "trigger stay Solid",  //
                                        "trigger stay Mover", "trigger stay Solid",  //
                                        "trigger end Mover", "trigger stay Solid"}));
    EXPECT_NE(dynamic_cast<BoxCollider3D*>(zoneLog.contacts.front().collider), nullptr);
    EXPECT_EQ(solidLog.count("trigger begin Zone"), 1);
    EXPECT_EQ(solidLog.count("trigger begin Mover"), 0); // two solid boxes are not reported
}
