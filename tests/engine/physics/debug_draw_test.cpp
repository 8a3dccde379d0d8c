/*
 * Counts the lines and colours that the debug overlay gathers while the engine runs frames. The
 * overlay is added as an engine system, switched on, and cleared before the frame to be measured,
 * so that the counts cover that frame alone.
 */
#include "engine/core/debug_draw.h"
#include "scene.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::DebugDraw;
using namespace test;

namespace {
int linesIn(const DebugDraw& d, Color c) {
    int n = 0;
    for (const auto& l : d.lines())
        n += l.color == c;
    return n;
}
// A linear search is enough here and asks nothing of Color but equality.
int distinctColors(const DebugDraw& d) {
    std::vector<Color> seen;
    for (const auto& l : d.lines())
        if (std::find(seen.begin(), seen.end(), l.color) == seen.end()) seen.push_back(l.color);
    return static_cast<int>(seen.size());
}
} // namespace

TEST(DebugDrawing, OutlinesCollidersTriggersBodiesAndRaysWhileOn) {
    Scene s;
    DebugDraw& overlay = s.engine.addSystem(std::make_unique<DebugDraw>());
    s.box("Ground", {0, 0}, {10, 1});
    s.box("Zone", {0, 3}, {2, 2}, 0, true);
    s.body("Crate", {3, 3});
    s.engine.frame(step);
    EXPECT_TRUE(overlay.lines().empty());

    overlay.enabled = true;
    s.engine.frame(step); // rays are kept from the first frame drawn with the overlay on
    overlay.clear();
    // Cast between the clear and the frame, so it is the one ray in the count.
    s.physics.raycast({-5, 0}, {1, 0}, 20);
    s.engine.frame(step);

    EXPECT_EQ(overlay.lines().size(), 4u * 3 + 2); // three boxes, a ray that hit and its normal
    EXPECT_EQ(distinctColors(overlay), 4);         // solid, trigger, moving body, ray
    const Color rayColor = overlay.lines().back().color;
    EXPECT_EQ(linesIn(overlay, rayColor), 2);
    // Three boxes of four edges fill indexes 0 to 11, so 12 is the ray itself, starting at its
    // origin.
    EXPECT_EQ(overlay.lines()[12].a, Vec2(-5, 0));
}

TEST(DebugDrawing, ShowsASleepingBodyInItsOwnColour) {
    Scene s;
    DebugDraw& overlay = s.engine.addSystem(std::make_unique<DebugDraw>());
    overlay.enabled = true;
    GameObject& crate = s.body("Crate", {0, 0});
    s.engine.frame(step);
    // The crate is the only collider, so the first line is one of its edges.
    const Color moving = overlay.lines().front().color;
    overlay.clear();

    rb(crate).sleep();
    s.engine.frame(step);

    EXPECT_NE(overlay.lines().front().color, moving);
}
