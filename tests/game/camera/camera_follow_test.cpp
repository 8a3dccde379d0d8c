/*
 * Drives the follow camera through a rig that owns an engine, a target and, where given, two
 * corner objects for the permitted area. A typical test sets the fields, calls start(), moves the
 * target and compares the camera's position with one worked out by hand. Two rules recur in those
 * numbers: the camera moves only as far as needed to keep the target's box in its safe zone, and
 * the view is then held inside the area unless a border is open. Border reports, gliding and
 * changing bounds are tested on top of these.
 */
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "game/camera/camera_follow.h"
#include "tests/game/camera/camera_rig.h"

#include <gtest/gtest.h>
#include <vector>

using game::Side;
using test::CameraRig;

TEST(CameraFollow, MovesJustEnoughToBringTheTargetBoxBackIntoTheSafeZone) {
    struct Case {
        const char* what;
        engine::Vec2 targetOffset, safeZoneOffset;
        game::Bool2 follow;
        engine::Vec2 targetAt, cameraAt;
    };
    // targetSize (1, 1) and maxOffset (3, 2) throughout; the camera starts at the origin.
    const std::vector<Case> cases = {
        {"box inside the zone", {0, 0}, {0, 0}, game::Bool2::True, {1.5f, 0.5f}, {0, 0}},
        {"box out on the right: right edges meet", {0, 0}, {0, 0}, game::Bool2::True, {2.5f, 0}, {0.5f, 0}},
        {"box out on the left: left edges meet", {0, 0}, {0, 0}, game::Bool2::True, {-2.5f, 0}, {-0.5f, 0}},
        {"box out at the top", {0, 0}, {0, 0}, game::Bool2::True, {0, 1.5f}, {0, 0.5f}},
        {"offsets move both boxes", {0.5f, 0}, {1, 0}, game::Bool2::True, {4, 0}, {1.5f, 0}},
        {"x not followed", {0, 0}, {0, 0}, game::Bool2(false, true), {2.5f, 1.5f}, {0, 0.5f}},
    };
    // Both sizes count from the centre to the edge, so the target may stray 3 - 1 = 2 across and 2
    // - 1 = 1 up or down. At x 2.5 the box ends at 3.5 and the zone at 3, so the camera moves 0.5.
    // In the offsets case the box ends at 4 + 0.5 + 1 = 5.5 and the zone at 1 + 3 = 4, hence 1.5.
    for (const auto& c : cases) {
        // A new rig for each case, because the camera's resting place depends on where it was
        // before.
        CameraRig rig;
        rig.camera->targetSize = {1, 1};
        rig.camera->maxOffset = {3, 2};
        rig.camera->targetOffset = c.targetOffset;
        rig.camera->safeZoneOffset = c.safeZoneOffset;
        rig.camera->follow = c.follow;
        rig.start();
        rig.moveTarget(c.targetAt.x, c.targetAt.y);
        EXPECT_NEAR(rig.position().x, c.cameraAt.x, 1e-5f) << c.what;
        EXPECT_NEAR(rig.position().y, c.cameraAt.y, 1e-5f) << c.what;
        EXPECT_EQ(rig.position().z, -10) << c.what;
    }
}

TEST(CameraFollow, FollowsWhereAnInterpolatedTargetIsDrawnSoAWalkMovesItEveryFrame) {
    // Steps of 0.02 s leave some frames without one at 60 Hz and above.
    for (const float hertz : {30.f, 60.f, 120.f}) {
        CameraRig rig;
        rig.camera->targetSize = {1, 1};
        rig.camera->maxOffset = {3, 2};
        auto& body = rig.target.addComponent<engine::Rigidbody2D>();
        // Without gravity the body moves along x only.
        body.gravityScale = 0;
        body.interpolation = engine::RigidbodyInterpolation::Interpolate;
        rig.start();
        body.setVelocity({6, 0});
        // Half a second at 6 units per second covers about 3 units, more than the 2 the box can
        // move before the camera must follow.
        rig.frames(int(hertz / 2), 1 / hertz); // the box has left the zone; from here the camera follows
        float x = rig.position().x;
        for (int i = 0; i < 12; ++i) {
            rig.frames(1, 1 / hertz);
            // At 120 Hz a frame is 1/120 s, shorter than a 0.02 s step. Following the stepped
            // position would give frames with no movement and others with a jump of 0.12;
            // following the drawn one gives an even 0.05 per frame.
            EXPECT_NEAR(rig.position().x - x, 6 / hertz, 1e-4f) << hertz << " Hz, frame " << i;
            x = rig.position().x;
        }
    }
}

TEST(CameraFollow, KeepsTheViewInsideTheAreaAndCentresAreasSmallerThanTheView) {
    struct Case {
        const char* what;
        engine::Vec2 areaMin, areaMax, targetAt, cameraAt;
    };
    // The view is 16 by 9.
    const std::vector<Case> cases = {
        {"clamped at the right edge", {-8, -4.5f}, {40, 4.5f}, {36, 0}, {32, 0}},
        {"clamped at the bottom", {-50, -2}, {50, 50}, {0, -10}, {0, 2.5f}},
        {"narrower than the view: horizontal midpoint", {0, -50}, {10, 50}, {30, 0}, {5, 0}},
        {"smaller both ways: the centre", {2, 1}, {8, 4}, {-30, -30}, {5, 2.5f}},
    };
    // The view reaches 8 across and 4.5 up from its centre. An area ending at x 40 therefore stops
    // the camera at 32, and one starting at y -2 stops it at 2.5. Where the area is narrower than
    // the view no position fits, and its midpoint is used: (0 + 10) / 2 = 5.
    for (const auto& c : cases) {
        CameraRig rig(c.areaMin, c.areaMax);
        rig.camera->targetSize = {0.5f, 0.5f};
        rig.camera->maxOffset = {1, 1};
        rig.start();
        rig.moveTarget(c.targetAt.x, c.targetAt.y);
        rig.frames(2);
        EXPECT_NEAR(rig.position().x, c.cameraAt.x, 1e-4f) << c.what;
        EXPECT_NEAR(rig.position().y, c.cameraAt.y, 1e-4f) << c.what;
    }
}

TEST(CameraFollow, ReportsEachOutwardCrossingOnce) {
    CameraRig rig({-10, -10}, {10, 10});
    std::vector<Side> reported;
    rig.camera->OnTargetReachedBorder.add([&](Side s) { reported.push_back(s); });
    rig.start();
    rig.moveTarget(10); // exactly on the border is inside
    EXPECT_TRUE(reported.empty());
    rig.moveTarget(10.5f);
    // The target is still outside, so neither this move nor the idle frames after it report again.
    rig.moveTarget(12);
    rig.frames(5);
    EXPECT_EQ(reported, std::vector<Side>{Side::Right});
    // Coming back inside makes the border ready to report the next crossing.
    rig.moveTarget(9);
    rig.moveTarget(11);
    EXPECT_EQ(reported, (std::vector<Side>{Side::Right, Side::Right}));
    // Goes straight from beyond the right border to beyond two others. Each side keeps its own
    // state, so both new ones are reported in this one move.
    rig.moveTarget(-11, -12); // a corner: both sides at once, Left before Down
    EXPECT_EQ(reported, (std::vector<Side>{Side::Right, Side::Right, Side::Left, Side::Down}));
}

TEST(CameraFollow, TheFirstFrameShowsTheSettledViewButReportsNothingBeforeTheSetUpHasFinished) {
    CameraRig rig({-10, -10}, {10, 10});
    int reports = 0;
    rig.camera->OnTargetReachedBorder.add([&](Side) { ++reports; });
    // The target is outside the area before the first frame, so a report is due from the outset
    // and only its timing is under test.
    rig.target.transform().setPosition(engine::Vec2(30, 0));
    EXPECT_FALSE(rig.camera->started);
    rig.frames(1);
    EXPECT_TRUE(rig.camera->started); // at the end of the first frame, after its follow step
    EXPECT_EQ(rig.position().x, 2);   // already where the second frame keeps it: clamped, 10 - 8
    EXPECT_EQ(reports, 0);
    rig.frames(1);
    // The crossing held back in the first frame is reported in the second, although the target has
    // not moved since.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(rig.position().x, 2);
}

TEST(CameraFollow, AnOpenedBorderLetsTheViewFollowTheTargetOutUntilTheNextBounds) {
    struct Case {
        Side side;
        engine::Vec2 out;      // where the target goes, beyond that side
        engine::Vec2 held;     // the camera with the border closed
        engine::Vec2 followed; // with it open: the box touches the zone's edge
    };
    // A 16 by 9 view in the area from (-10, -10) to (10, 10); targetSize (1, 1), maxOffset (3, 2).
    const Case cases[] = {
        {Side::Right, {14, 0}, {2, 0}, {12, 0}},
        {Side::Left, {-14, 0}, {-2, 0}, {-12, 0}},
        {Side::Up, {0, 14}, {0, 5.5f}, {0, 13}},
        {Side::Down, {0, -14}, {0, -5.5f}, {0, -13}},
    };
    // Closed, the right border holds the camera at 10 - 8 = 2 and the upper one at 10 - 4.5 = 5.5.
    // Open, only the safe zone counts: 14 - (3 - 1) = 12 across and 14 - (2 - 1) = 13 up.
    for (const Case& c : cases) {
        CameraRig rig({-10, -10}, {10, 10});
        rig.camera->targetSize = {1, 1};
        rig.camera->maxOffset = {3, 2};
        rig.start();
        rig.moveTarget(c.out.x, c.out.y);
        EXPECT_NEAR(rig.position().x, c.held.x, 1e-4f) << int(c.side);
        EXPECT_NEAR(rig.position().y, c.held.y, 1e-4f) << int(c.side);
        rig.camera->OpenBorder(c.side);
        // The target goes to the place it already has, so the changed result comes from the opened
        // border alone.
        rig.moveTarget(c.out.x, c.out.y);
        EXPECT_NEAR(rig.position().x, c.followed.x, 1e-4f) << int(c.side);
        EXPECT_NEAR(rig.position().y, c.followed.y, 1e-4f) << int(c.side);
        // The corners are the same as before; setting bounds at all is what closes the border
        // again.
        rig.camera->SetBounds(engine::Vec2(-10, -10), engine::Vec2(10, 10));
        rig.moveTarget(c.out.x, c.out.y);
        EXPECT_NEAR(rig.position().x, c.held.x, 1e-4f) << int(c.side);
        EXPECT_NEAR(rig.position().y, c.held.y, 1e-4f) << int(c.side);
    }
}

TEST(CameraFollow, GlidesBackWhenBothAxesAreSwitchedOnAgain) {
    CameraRig rig;
    rig.camera->targetSize = {1, 1};
    rig.camera->maxOffset = {3, 2};
    // With x switched off the camera stays at 0 while the target goes to 12, which leaves it 10
    // units short of its place at 12 - 2.
    rig.camera->SetFollowAxes(false, true);
    rig.start();
    rig.moveTarget(12);
    EXPECT_EQ(rig.position().x, 0);
    rig.camera->SetFollowAxes(true, true);
    // The glide covers 5 x the frame time of what remains: 0.1 s gives a half, so 0 becomes 5 and
    // then 7.5. A frame of 0.25 s would give 1.25, and without the cap the camera would overshoot.
    rig.frames(1, 0.1f); // half of the remaining 10 units
    EXPECT_NEAR(rig.position().x, 5, 1e-4f);
    rig.frames(1, 0.1f);
    EXPECT_NEAR(rig.position().x, 7.5f, 1e-4f);
    rig.frames(1, 0.25f); // the fraction is capped at 1
    EXPECT_NEAR(rig.position().x, 10, 1e-4f);
    // Arrival is noticed in the frame after the camera gets there, so this extra frame is needed
    // before the flag clears.
    rig.frames(1); // found there: the glide is over
    EXPECT_FALSE(rig.camera->reactivating);
    rig.moveTarget(20);
    // With the glide over, the camera goes at once to 20 - 2 = 18.
    EXPECT_NEAR(rig.position().x, 18, 1e-4f);
}

TEST(CameraFollow, SetBoundsMovesTheCornerObjectsAndResetBoundsPutsThemBack) {
    CameraRig rig({-10, -10}, {10, 10});
    // A depth of 3 on one corner only makes it visible which depth the calls below keep.
    rig.minCorner.transform().setPosition(engine::Vec3(-10, -10, 3));
    rig.start();
    struct Case {
        const char* what;
        std::function<void(game::CameraFollow&)> set;
    };
    const std::vector<Case> cases = {
        {"corners", [](game::CameraFollow& c) { c.SetBounds(engine::Vec2(20, 1), engine::Vec2(30, 7)); }},
        {"four numbers", [](game::CameraFollow& c) { c.SetBounds(20, 1, 30, 7); }},
        {"position and size",
         [](game::CameraFollow& c) {
             // The second pair is a size and not a corner: 20 + 10 = 30 and 1 + 6 = 7, the same
             // area as in the other cases.
             c.SetBounds(game::BoundsRect{{20, 1}, {10, 6}});
         }},
    };
    for (const auto& c : cases) {
        c.set(*rig.camera);
        EXPECT_EQ(rig.minCorner.transform().position(), engine::Vec3(20, 1, 3)) << c.what;
        // SetBounds gives the upper corner the lower one's depth, 3 here, while ResetBounds brings
        // back each corner's own, 3 and 0.
        EXPECT_EQ(rig.maxCorner.transform().position(), engine::Vec3(30, 7, 3)) << c.what;
        rig.camera->ResetBounds();
        EXPECT_EQ(rig.minCorner.transform().position(), engine::Vec3(-10, -10, 3)) << c.what;
        EXPECT_EQ(rig.maxCorner.transform().position(), engine::Vec3(10, 10, 0)) << c.what;
    }
}

TEST(CameraFollow, TellsWhetherAnObjectIsInTheViewBordersIncluded) {
    CameraRig rig;
    rig.start();
    engine::GameObject& thing = rig.e.createObject("Thing");
    // The camera rests at the origin and sees 8 to each side and 4.5 up and down. A point exactly
    // on the edge counts as inside, while 8.01 across or 4.6 down is out.
    for (auto [at, inside] : std::vector<std::pair<engine::Vec2, bool>>{
             {{8, 4.5f}, true}, {{-8, -4.5f}, true}, {{8.01f, 0}, false}, {{0, -4.6f}, false}}) {
        thing.transform().setPosition(at);
        EXPECT_EQ(rig.camera->IsInbounds(thing), inside) << at.x << ", " << at.y;
    }
}

TEST(CameraFollow, FollowsThePlayerTagWhenGivenNoTargetAndRaisesASafeZoneSmallerThanTheBox) {
    CameraRig rig;
    // Clears the target the rig has set, so that start() has to find one by the tag.
    rig.camera->target = nullptr;
    rig.target.tag = "Player";
    rig.camera->targetSize = {2, 1};
    rig.camera->maxOffset = {1, 3};
    engine::LogCapture log;
    rig.start();
    EXPECT_EQ(rig.camera->target.get(), &rig.target);
    // Each axis is raised on its own: x goes from 1 to the box's 2, while y is already large
    // enough and stays 3.
    EXPECT_EQ(rig.camera->maxOffset, engine::Vec2(2, 3));
    EXPECT_EQ(log.count("Max offset can't be smaller than target size"), 1);
    EXPECT_EQ(game::CameraFollow::Instance.get(), rig.camera);
}
