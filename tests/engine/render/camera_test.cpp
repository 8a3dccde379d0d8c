/*
 * Checks that the orthographic camera and the letterbox agree on where a point lies. A world point
 * goes through the camera to screen pixels and back, with the origin at the lower left and y
 * growing upwards. A touch starts as a fraction of the window, is turned by the letterbox into
 * 1280 x 720 reference pixels with y growing downwards, and needs its y flipped before the camera
 * can take it to the world. Tables of sizes and window shapes drive the two larger tests, and each
 * test builds its own engine and camera.
 */
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

using engine::Camera;
using engine::Engine;
using engine::Letterbox;
using engine::Vec2;
using engine::Vec3;

namespace {

struct CameraCase {
    // Half the height of the view in world units: 5 shows 10 units from bottom to top, and the
    // width follows from the pixel aspect.
    float size;
    int width, height; // camera pixels
    Vec3 position;
};

class CameraRoundTrip : public testing::TestWithParam<CameraCase> {};

void expectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST_P(CameraRoundTrip, WorldAndScreenPointsMapBothWays) {
    const CameraCase c = GetParam();
    Engine e;
    Camera& cam = e.createObject("Camera").addComponent<Camera>();
    cam.transform().setPosition(c.position);
    cam.orthographicSize = c.size;
    cam.setPixelSize(c.width, c.height);

    // For example 720 pixels over 2 * 5.625 units gives 64 pixels a unit.
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), c.height / (2 * c.size));
    // The camera's own position is the centre of the screen; the corners are the view's corners.
    expectNear(cam.worldToScreenPoint({c.position.x, c.position.y, 0}),
               {c.width / 2.f, c.height / 2.f, -c.position.z}, 1e-3f);
    const Vec2 min = cam.viewMin(), max = cam.viewMax();
    // The height depends on the size alone. A wider screen shows more world at the sides, never
    // more above and below.
    EXPECT_NEAR(max.y - min.y, 2 * c.size, 1e-4f);
    EXPECT_NEAR((max.x - min.x) / (max.y - min.y), float(c.width) / float(c.height), 1e-4f);
    // The product is formed first and in float, so width / height is never an integer division.
    // For size 1 on 2400 x 1080 at x = -4 the left edge is -4 - 2.222 = -6.222.
    EXPECT_NEAR(min.x, c.position.x - c.size * c.width / c.height, 1e-3f);

    // The second point has z = 1, so the depth must survive the trip as well as x and y. The
    // screen z carries it, measured from the camera's z.
    for (Vec3 world : {Vec3(0, 0, 0), Vec3(3.25f, -7.5f, 1), Vec3(-100, 42, 0), Vec3(min, 0), Vec3(max, 0)}) {
        expectNear(cam.screenToWorldPoint(cam.worldToScreenPoint(world)), world, 1e-3f);
    }
    // The looser tolerance is in pixels: at up to 540 pixels a unit, a tiny world rounding error
    // grows on its way back to the screen.
    for (Vec3 screen : {Vec3(0, 0, 0), Vec3(float(c.width), float(c.height), 0), Vec3(17, 400, 2)}) {
        expectNear(cam.worldToScreenPoint(cam.screenToWorldPoint(screen)), screen, 1e-2f);
    }
    // Screen y grows upwards with world y.
    EXPECT_GT(cam.worldToScreenPoint(c.position + Vec3(0, 1, 0)).y, cam.worldToScreenPoint(c.position).y);
}

// Aspects of 16:9, 20:9, 4:3 and square, with cameras off the origin and at several depths. Size
// 12.5 on 768 pixels gives 30.72 pixels a unit, so the scale need not be whole.
INSTANTIATE_TEST_SUITE_P(SizesAndAspects, CameraRoundTrip,
                         testing::Values(CameraCase{5, 1280, 720, {0, 0, -10}},
                                         CameraCase{5.625f, 1280, 720, {12.5f, -3, -10}},
                                         CameraCase{1, 2400, 1080, {-4, 2, 0}},
                                         CameraCase{12.5f, 1024, 768, {100, 50, -10}},
                                         CameraCase{3, 720, 720, {0.5f, 0.5f, -1}}));

TEST(CameraSize, ChangingTheSizeChangesPixelsPerUnit) {
    Engine e;
    Camera& cam = e.createObject("Camera").addComponent<Camera>();
    cam.orthographicSize = 4.5f; // 9 units tall on 720 pixels
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 80);
    // No pixel size is set here, so the expected values rest on the camera's default of 1280 x
    // 720: the centre is at 640, and one unit to the right adds 80 pixels.
    EXPECT_FLOAT_EQ(cam.worldToScreenPoint({1, 1, 0}).x, 640 + 80);
    cam.orthographicSize = 9;
    // The new size must count at once, with no frame run in between: 720 / 18 = 40.
    EXPECT_FLOAT_EQ(cam.worldToScreenPoint({1, 1, 0}).x, 640 + 40);
}

namespace {
struct WindowCase {
    int width, height;
    // The frame's place in the window, in window pixels, with y counted from the top.
    engine::IntRect viewport;
};
class LetterboxFit : public testing::TestWithParam<WindowCase> {};
} // namespace

TEST_P(LetterboxFit, ReferenceFrameIsCentredAndTouchesMapThroughIt) {
    const WindowCase w = GetParam();
    // The smaller of the two ratios sets the scale. On 2400 x 1080 they are 1.875 and 1.5, so the
    // frame is 1920 x 1080 and the 480 pixels left over are split into 240 on each side.
    const Letterbox l = Letterbox::fit(w.width, w.height, 1280, 720);
    EXPECT_EQ(l.viewport, w.viewport);

    Engine e;
    Camera& cam = e.createObject("Camera").addComponent<Camera>();
    cam.transform().setPosition({3, 2, -10});
    cam.orthographicSize = 5;
    // A touch at the viewport's lower-left corner is the view's lower-left corner, whatever the window.
    const float nx = float(w.viewport.x) / w.width, ny = float(w.viewport.y + w.viewport.h) / w.height;
    // On 1024 x 768 the corner is (0, 672 / 768) = (0, 0.875), which becomes (0, 720) in reference
    // pixels.
    const Vec2 reference = l.normalizedToReference({nx, ny});
    // The flip turns reference y = 720, the bottom edge, into screen y = 0. Without it the touch
    // would land on the upper edge of the view.
    const Vec3 world = cam.screenToWorldPoint({reference.x, 720 - reference.y, 0});
    EXPECT_NEAR(world.x, cam.viewMin().x, 1e-3f);
    EXPECT_NEAR(world.y, cam.viewMin().y, 1e-3f);
    // The window's centre is the camera's position.
    const Vec2 centre = l.normalizedToReference({0.5f, 0.5f});
    const Vec3 middle = cam.screenToWorldPoint({centre.x, 720 - centre.y, 0});
    // Size 5 on 720 pixels is 72 pixels a unit, so 0.02 units allows about one and a half
    // reference pixels.
    EXPECT_NEAR(middle.x, 3, 0.02f);
    EXPECT_NEAR(middle.y, 2, 0.02f);
    // Round trip window -> reference -> world -> reference.
    const Vec2 touch = l.normalizedToReference({0.3f, 0.7f});
    // On 2400 x 1080 this touch is reference (320, 504). Its y enters the camera as 216 and has to
    // be flipped again before it is compared.
    const Vec3 back = cam.worldToScreenPoint(cam.screenToWorldPoint({touch.x, 720 - touch.y, 0}));
    EXPECT_NEAR(back.x, touch.x, 1e-2f);
    EXPECT_NEAR(720 - back.y, touch.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    WindowAspects, LetterboxFit,
    testing::Values(WindowCase{1280, 720, {0, 0, 1280, 720}}, WindowCase{1920, 1080, {0, 0, 1920, 1080}},
                    WindowCase{2400, 1080, {240, 0, 1920, 1080}}, // wide phone: side bars
                    WindowCase{1024, 768, {0, 96, 1024, 576}},    // 4:3: bars above and below
                    WindowCase{640, 640, {0, 140, 640, 360}}));

TEST(Letterbox, PointsInTheBarsFallOutsideTheFrame) {
    const Letterbox l = Letterbox::fit(2400, 1080, 1280, 720);
    // The result is not clamped to the frame: 0.05 * 2400 = 120 window pixels, less the bar of
    // 240, divided by 1.5 is -80. The right-hand point gives 1360 the same way.
    EXPECT_LT(l.normalizedToReference({0.05f, 0.5f}).x, 0);
    EXPECT_GT(l.normalizedToReference({0.95f, 0.5f}).x, 1280);
}
