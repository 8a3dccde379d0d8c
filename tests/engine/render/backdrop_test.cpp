// Backdrops cover the whole view at any camera position and size, inside their columns only, and say
// when their columns make no sense.
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/content/validator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/backdrop.h"
#include "engine/render/register_render.h"
#include "tests/engine/content/content_dir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using engine::Backdrop;
using engine::Vec2;

namespace {

struct BackdropCase {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    Vec2 camera;
    float halfHeight; // the camera's orthographic size
};

void PrintTo(const BackdropCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case is one camera position and zoom, checked against the same hills.
class BackdropCover : public testing::TestWithParam<BackdropCase> {};

// Hills 20 x 3.75 units standing on their bottom edge at y = 0, green below, nothing above.
Backdrop& hills(engine::Engine& e) {
    Backdrop& b = e.createObject("Hills").addComponent<Backdrop>();
    // At 16 pixels per unit, 320 x 60 pixels make the 20 x 3.75 units.
    auto texture = std::make_shared<engine::Texture>(
        320, 60, std::vector<std::uint32_t>(320 * 60, 0xff00ff00u), "hills");
    b.sprite = {texture, {0, 0, 320, 60}, {0.5f, 0}, 16, "hills"};
    // The picture follows the camera by these shares: when the camera rises 5 units, the picture
    // rises 0.3 * 5 = 1.5.
    b.parallax = {0.5f, 0.3f};
    // With the camera at this point the picture is not shifted, and its bottom edge is at y = 0.
    b.origin = {10, 3.625f};
    b.below = {0.2f, 0.4f, 0.2f, 1};
    b.left = 0;
    b.right = 80;
    return b;
}

// The edges count as inside, so a point on the seam between two pieces is covered.
bool inside(Vec2 p, const engine::WorldRect& r) {
    return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
}

} // namespace

TEST_P(BackdropCover, EveryPointOfTheViewInsideItsColumnsIsCoveredBelowTheTop) {
    const BackdropCase c = GetParam();
    engine::Engine e;
    Backdrop& b = hills(e);
    // A 16:9 view: a half height of 5.625 gives a half width of 10.
    const Vec2 half{c.halfHeight * 16 / 9, c.halfHeight};
    const Vec2 lo = c.camera - half, hi = c.camera + half;
    const auto pieces = b.layout(lo, hi, c.camera);
    // The bottom edge has moved by the vertical share, and the picture is 3.75 high. For a camera
    // at y = 6 that gives 0.3 * 2.375 + 3.75 = 4.4625.
    const float top = 0.3f * (c.camera.y - 3.625f) + 3.75f; // where the picture ends
    for (const auto& piece : pieces) {                      // at most an art pixel past the columns
        EXPECT_GE(piece.area.min.x, 0 - 1 / 16.f);
        EXPECT_LE(piece.area.max.x, 80 + 1 / 16.f);
    }
    // A grid over the view, and the columns' very edges.
    std::vector<float> xs{0, 80};
    for (int i = 0; i <= 40; ++i)
        xs.push_back(lo.x + (hi.x - lo.x) * i / 40);
    for (float x : xs)
        for (int j = 0; j <= 40; ++j) {
            const Vec2 p{x, lo.y + (hi.y - lo.y) * j / 40};
            // Skips points outside the columns or the view, and those above the picture, where
            // nothing is drawn. A column edge is tested only when it is in view: with the camera
            // at x = -4 and a half width of 10, x = 0 counts and x = 80 does not.
            if (p.x < std::max(0.f, lo.x) || p.x > std::min(80.f, hi.x) || p.y > top) continue;
            const bool covered = std::any_of(pieces.begin(), pieces.end(),
                                             [&](const Backdrop::Piece& q) { return inside(p, q.area); });
            ASSERT_TRUE(covered) << "(" << p.x << ", " << p.y << ") is bare";
        }
}

// The zoomed out view is about 42.7 units wide, more than two pictures, so it needs several
// repeats side by side.
INSTANTIATE_TEST_SUITE_P(Views, BackdropCover,
                         testing::Values(BackdropCase{"RoomStart", {10, 3.625f}, 5.625f},
                                         BackdropCase{"HighInTheClimb", {57, 20}, 5.625f},
                                         BackdropCase{"AcrossTheRightEnd", {75, 3.625f}, 5.625f},
                                         BackdropCase{"ZoomedOut", {30, 6}, 12},
                                         BackdropCase{"ZoomedIn", {13.3f, 2}, 2.5f},
                                         BackdropCase{"LeftOfTheColumns", {-4, 3}, 5.625f},
                                         BackdropCase{"OffTheArtPixelGrid", {7.03f, 2}, 4}),
                         [](const testing::TestParamInfo<BackdropCase>& i) { return i.param.name; });

TEST(Backdrop, FollowsItsShareOfTheCameraAndCutsItsEndsToWholePixels) {
    engine::Engine e;
    Backdrop& b = hills(e);
    // Returns the lower left corner of the first piece that shows part of the texture, passing
    // over those with no texture region. If there is none, the NaN makes the comparisons below
    // fail.
    auto bottomAt = [&](Vec2 camera) {
        for (const auto& q : b.layout(camera - Vec2(10, 5.625f), camera + Vec2(10, 5.625f), camera))
            if (q.region.w > 0) return q.area.min;
        return Vec2(NAN, NAN);
    };
    const Vec2 start = bottomAt({10, 3.625f});
    const Vec2 moved = bottomAt({10, 8.625f});
    EXPECT_FLOAT_EQ(start.y, 0);
    EXPECT_FLOAT_EQ(moved.y, 1.5f); // 0.3 of 5 units up
    // At the right end the last repeat stops within an art pixel past x = 80, on a whole pixel of the
    // texture.
    for (const auto& q : b.layout({68, 0}, {88, 11.25f}, {78.3f, 5.625f}))
        if (q.region.w > 0) {
            EXPECT_LE(q.area.max.x, 80 + 1 / 16.f);
            // The small tolerance allows for rounding only: the last repeat may not stop short and
            // leave a bare strip at the edge.
            EXPECT_GE(q.area.max.x, 80 - 1e-4f);
            // At 16 pixels per unit the drawn width equals the width of the texture region, so the
            // cut piece is not stretched.
            EXPECT_NEAR((q.area.max.x - q.area.min.x) * 16, float(q.region.w), 1e-3f);
        }
}

TEST(Backdrop, ColumnsThatEndBeforeTheyBeginAreReportedWithTheFileAndObject) {
    test::ContentDir dir;
    dir.write("project.json", R"({"scenes": ["room"]})");
    dir.write("scenes/room.json", R"({"objects": [{"name": "Sky", "components": [
        {"type": "Backdrop", "left": 80, "right": 0}]}]})");
    engine::TypeRegistry registry;
    // Makes the Backdrop type known to the registry, which the content needs to make sense of the
    // scene's component.
    engine::registerRender(registry);
    engine::Content content(dir.root(), registry);
    std::vector<std::string> errors;
    for (const auto& error : engine::validateContent(content).errors)
        errors.push_back(error.text());
    // The whole list is compared, so the reversed columns must give this one error and no others.
    EXPECT_EQ(errors,
              std::vector<std::string>{"scenes/room.json: Sky.Backdrop: left must be below right: they "
                                       "are the columns the backdrop covers"});
}
