/*
 * Checks timed and immediate changes of the camera's orthographic size by counting frames. A new
 * SizeRig for each case starts from size 5 with the set-up frame already run, so a request made
 * afterwards is measured from a known size. Frames last 1/60 s, so 60 of them are one second of a
 * change; middle values are compared with a tolerance and end values exactly.
 */
#include "engine/render/camera.h"
#include "tests/game/camera/camera_rig.h"

#include <gtest/gtest.h>

using test::CameraRig;

namespace {

struct SizeRig : CameraRig {
    SizeRig() {
        view->orthographicSize = 5;
        start();
    }
    float size() const { return view->orthographicSize; }
};

} // namespace

TEST(CameraSize, ChangesLinearlyOverTheDurationAndEndsExactlyOnTheTarget) {
    SizeRig rig;
    rig.camera->SetSizeInSeconds(8, 2, false);
    // One second of two takes the size halfway from 5 to 8; at 3 / 120 = 0.025 a frame, the
    // tolerance allows two frames either way.
    rig.frames(60);
    EXPECT_NEAR(rig.size(), 6.5f, 0.05f);
    rig.frames(62);
    EXPECT_EQ(rig.size(), 8);
    EXPECT_FALSE(rig.camera->size_cr.running());
}

TEST(CameraSize, ASecondChangeStopsTheFirstAndStartsFromTheSizeReached) {
    SizeRig rig;
    rig.camera->SetSizeInSeconds(8, 2, false);
    rig.frames(60);
    const float reached = rig.size();
    rig.camera->SetSizeInSeconds(4, 1, false);
    rig.frames(30);
    // The second change starts near 6.5, not back at 5, so half of its one second gives about (6.5
    // + 4) / 2 = 5.25.
    EXPECT_NEAR(rig.size(), (reached + 4) / 2, 0.05f);
    rig.frames(200);
    EXPECT_EQ(rig.size(), 4);
}

TEST(CameraSize, SetSizeStopsARunningChange) {
    SizeRig rig;
    rig.camera->SetSizeInSeconds(8, 2, false);
    rig.frames(30);
    rig.camera->SetSize(3);
    EXPECT_EQ(rig.size(), 3);
    rig.frames(200);
    EXPECT_EQ(rig.size(), 3);
}

TEST(CameraSize, ANonPositiveDurationSetsTheTargetAtTheEndOfTheFrame) {
    for (float seconds : {0.f, -1.f}) {
        SizeRig rig;
        rig.camera->SetSizeInSeconds(7, seconds, false);
        EXPECT_EQ(rig.size(), 5) << seconds;
        rig.frames(1);
        EXPECT_EQ(rig.size(), 7) << seconds;
        EXPECT_FALSE(rig.camera->size_cr.running()) << seconds;
    }
}

TEST(CameraSize, SmoothRunsAheadOfLinearAndStillEndsOnTheTarget) {
    SizeRig rig;
    rig.camera->SetSizeInSeconds(8, 2, true);
    rig.frames(60);
    EXPECT_GT(rig.size(), 7);
    EXPECT_LT(rig.size(), 8);
    rig.frames(62);
    EXPECT_EQ(rig.size(), 8);
}

TEST(CameraSize, ATimeScaleOfZeroFreezesTheChange) {
    SizeRig rig;
    rig.camera->SetSizeInSeconds(8, 2, false);
    rig.frames(30);
    rig.e.setTimeScale(0);
    rig.frames(1);
    const float frozen = rig.size();
    rig.frames(120);
    EXPECT_EQ(rig.size(), frozen);
    rig.e.setTimeScale(1);
    rig.frames(120);
    EXPECT_EQ(rig.size(), 8);
}
