/*
 * Checks the four walls the camera builds round its view: when they appear, where they stand and
 * whether they are switched on. The walls do not exist until the first frame has run, so the
 * position checks run that set-up frame and then one more before measuring. The last case drives a
 * physics body towards a wall to show that it really blocks.
 */
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/foundation/global_values.h"
#include "tests/game/camera/camera_rig.h"

#include <gtest/gtest.h>

using engine::Vec2;
using engine::Vec3;
using test::CameraRig;

namespace {

struct Wall {
    const char* name;
    Vec2 size;
    Vec3 position;
};

// Walls are compared by index as upper, lower, left, right, and expected needs four entries
// because it is indexed without a check. A wrong wall count ends only this helper; the calling
// test goes on.
void expectWalls(const CameraRig& rig, const std::vector<Wall>& expected, const char* what) {
    const auto& walls = rig.camera->allCamWalls;
    ASSERT_EQ(walls.size(), 4u) << what;
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::GameObject& w = *walls[i];
        EXPECT_EQ(w.name, expected[i].name) << what;
        EXPECT_EQ(w.getComponent<engine::BoxCollider2D>()->size, expected[i].size) << what << " " << w.name;
        const Vec3 p = w.transform().position();
        EXPECT_NEAR(p.x, expected[i].position.x, 1e-4f) << what << " " << w.name;
        EXPECT_NEAR(p.y, expected[i].position.y, 1e-4f) << what << " " << w.name;
        EXPECT_EQ(p.z, expected[i].position.z) << what << " " << w.name;
    }
}

} // namespace

TEST(CameraWalls, AreBuiltAtTheEndOfTheFirstFrameOnTheirLayerAndStartOff) {
    CameraRig rig;
    EXPECT_EQ(rig.e.findObject("CamWall_Upper"), nullptr);
    rig.start();
    ASSERT_EQ(rig.camera->allCamWalls.size(), 4u);
    for (const auto& wall : rig.camera->allCamWalls) {
        EXPECT_EQ(wall->layer(), test::shippedLayers().camWall);
        EXPECT_FALSE(wall->activeSelf()) << wall->name;
        EXPECT_EQ(wall->parent(), nullptr) << wall->name; // they move with the view, not under the camera
        ASSERT_NE(wall->getComponent<engine::BoxCollider2D>(), nullptr);
        EXPECT_FALSE(wall->getComponent<engine::BoxCollider2D>()->isTrigger);
    }
}

TEST(CameraWalls, FollowTheViewsEdgesOrStayJustOutsideASmallerArea) {
    // A 16 by 9 view: upper and lower walls 18 by 1, left and right 1 by 11.
    {
        CameraRig rig;
        rig.start();
        rig.frames(1);
        expectWalls(rig,
                    {{"CamWall_Upper", {18, 1}, {0, 4.5f, -10}},
                     {"CamWall_Lower", {18, 1}, {0, -4.5f, -10}},
                     {"CamWall_Left", {1, 11}, {-8, 0, -10}},
                     {"CamWall_Right", {1, 11}, {8, 0, -10}}},
                    "a large area");
    }
    {
        // The view is 16 wide and the area only 10, so the side walls stand half their width
        // outside the area: 0 - 0.5 = -0.5 and 10 + 0.5 = 10.5. The area is 100 high, more than
        // the view's 9, so the upper and lower walls stay on the view's edges.
        CameraRig rig({0, -50}, {10, 50}); // narrower than the view: centred at x 5
        rig.start();
        rig.frames(1);
        expectWalls(rig,
                    {{"CamWall_Upper", {18, 1}, {5, 4.5f, -10}},
                     {"CamWall_Lower", {18, 1}, {5, -4.5f, -10}},
                     {"CamWall_Left", {1, 11}, {-0.5f, 0, -10}},
                     {"CamWall_Right", {1, 11}, {10.5f, 0, -10}}},
                    "a narrow area");
    }
    {
        // Outside a small area the walls keep to the room's own area where the flow gives one.
        CameraRig rig({0, -1}, {10, 2});
        engine::GameObject& lo = rig.e.createObject("RoomMin");
        engine::GameObject& hi = rig.e.createObject("RoomMax");
        lo.transform().setPosition(Vec2(2, -2));
        hi.transform().setPosition(Vec2(6, 3));
        // The walls now keep outside this area, not the camera's own: 2 - 0.5 = 1.5, 6 + 0.5 =
        // 6.5, 3 + 0.5 = 3.5 and -2 - 0.5 = -2.5. Their other coordinates are the camera's centre,
        // x 5 and y (-1 + 2) / 2 = 0.5.
        game::CamBounds room{&lo, &hi};
        rig.camera->currentRoomArea = [&room] { return &room; };
        rig.start();
        rig.frames(1);
        expectWalls(rig,
                    {{"CamWall_Upper", {18, 1}, {5, 3.5f, -10}},
                     {"CamWall_Lower", {18, 1}, {5, -2.5f, -10}},
                     {"CamWall_Left", {1, 11}, {1.5f, 0.5f, -10}},
                     {"CamWall_Right", {1, 11}, {6.5f, 0.5f, -10}}},
                    "the room's area");
    }
}

TEST(CameraWalls, ARequestMadeBeforeTheyExistComesAfterTheSetUpSwitchesThemOff) {
    CameraRig rig;
    // What a level that begins in a defense room asks for before its first frame.
    rig.camera->startRoutine(rig.camera->WaitForCamWalls(true));
    // The first frame builds the walls and switches them off; the waiting request turns them on a
    // frame later, so the set-up does not overwrite it.
    rig.frames(1);
    for (const auto& wall : rig.camera->allCamWalls)
        EXPECT_FALSE(wall->activeSelf()) << wall->name;
    rig.frames(1);
    for (const auto& wall : rig.camera->allCamWalls)
        EXPECT_TRUE(wall->activeSelf()) << wall->name;

    rig.camera->ToggleCamWalls(false); // the walls exist: at once
    for (const auto& wall : rig.camera->allCamWalls)
        EXPECT_FALSE(wall->activeSelf()) << wall->name;
    rig.camera->SetCamWallActive(game::Side::Right, true);
    EXPECT_TRUE(rig.camera->rightWall->activeSelf());
    EXPECT_FALSE(rig.camera->leftWall->activeSelf());
    EXPECT_FALSE(rig.camera->upperWall->activeSelf());
}

TEST(CameraWalls, KeepABodyOnScreenWhileOn) {
    CameraRig rig;
    // A still camera keeps the right wall at x = 8 while the crate moves.
    rig.camera->follow = game::Bool2::False;
    engine::GameObject& crate = rig.e.createObject("Crate");
    crate.transform().setPosition(Vec2(5, 0));
    auto& body = crate.addComponent<engine::Rigidbody2D>();
    body.gravityScale = 0;
    crate.addComponent<engine::BoxCollider2D>();
    rig.start();
    rig.camera->ToggleCamWalls(true);
    body.setVelocity({10, 0});
    // Unhindered, 10 units a second for 60 frames would carry the crate from 5 to 15.
    rig.frames(60);
    // The right wall's inner face is at 7.5 and the crate is half a unit wide.
    EXPECT_LT(crate.transform().position().x, 7.05f);
    EXPECT_GT(crate.transform().position().x, 6.5f);
}
