/*
 * Checks where UI rectangles end up: from anchors and offsets within a parent, through pivots,
 * nested parents and transforms, up to the canvas scale. Placement and scale factors are computed
 * directly, whereas rect() is read after a layout() call, which has to be repeated once a
 * transform or a canvas setting has changed. Coordinates are in canvas units with y pointing up.
 */
#include "ui_fixture.h"

#include <gtest/gtest.h>

using engine::RectTransform;
using engine::UiRect;
using engine::Vec2;

namespace {
// Each corner is the parent's minimum plus anchor times parent size plus offset. In the
// bottom-centre case the left edge is 100 + 0.5 * 400 - 25 = 275.
struct Placement {
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    UiRect expected; // in a parent from (100, 50) to (500, 250)
};
class Anchors : public testing::TestWithParam<Placement> {};
} // namespace

TEST_P(Anchors, PlaceTheCornersFromTheParentsRectangle) {
    const Placement p = GetParam();
    test::UiScene s;
    RectTransform& r = s.canvasObject.addComponent<RectTransform>();
    r.anchorMin = p.anchorMin;
    r.anchorMax = p.anchorMax;
    r.offsetMin = p.offsetMin;
    r.offsetMax = p.offsetMax;
    EXPECT_EQ(r.placeIn({{100, 50}, {500, 250}}), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Anchors,
    testing::Values(Placement{{0, 0}, {1, 1}, {0, 0}, {0, 0}, {{100, 50}, {500, 250}}},          // stretch
                    Placement{{0, 0}, {1, 1}, {10, 20}, {-30, -40}, {{110, 70}, {470, 210}}},    // inset
                    Placement{{1, 1}, {1, 1}, {-60, -60}, {-10, -10}, {{440, 190}, {490, 240}}}, // top-right
                    Placement{
                        {0.5f, 0}, {0.5f, 0}, {-25, 0}, {25, 30}, {{275, 50}, {325, 80}}}, // bottom-centre
                    Placement{{0, 0.5f}, {1, 0.5f}, {5, -10}, {-5, 10}, {{105, 140}, {495, 160}}})); // a bar

TEST(RectTransform, SizeAndAnchoredPositionMoveTheOffsetsAroundThePivot) {
    test::UiScene s;
    RectTransform& r = s.element("Box", {0, 0}, {100, 40});
    r.pivot = {0, 1};
    // The pivot (0, 1) is the top-left corner, which lies at (0, 40) in a box 40 high.
    EXPECT_EQ(r.anchoredPosition(), Vec2(0, 40));
    r.setSizeDelta({50, 20}); // the top-left corner (the pivot) stays
    EXPECT_EQ(r.offsetMin, Vec2(0, 20));
    EXPECT_EQ(r.offsetMax, Vec2(50, 40));
    r.setAnchoredPosition({300, 100});
    // The pivot moves to (300, 100) and the height stays 20, so the lower edge is at 80.
    EXPECT_EQ(r.offsetMin, Vec2(300, 80));
    EXPECT_EQ(r.sizeDelta(), Vec2(50, 20));
}

TEST(Layout, ChildrenFollowTheirParentAndTheTransformMovesAndScales) {
    test::UiScene s;
    RectTransform& panel = s.element("Panel", {100, 100}, {200, 100});
    RectTransform& child = s.element("Child", {10, 10}, {20, 20}, &panel.gameObject());
    s.ui.layout();
    EXPECT_EQ(panel.rect(), (UiRect{{100, 100}, {300, 200}}));
    EXPECT_EQ(child.rect(), (UiRect{{110, 110}, {130, 130}}));
    // Scale 0.5 about the panel's pivot (its centre, 200, 150), then a move by (50, 0).
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    panel.transform().setLocalPosition({50, 0, 0});
    s.ui.layout();
    EXPECT_EQ(panel.rect(), (UiRect{{200, 125}, {300, 175}}));
    // The child is scaled about the panel's pivot, not its own: its left edge goes from 110 to 200
    // - 90 * 0.5 + 50 = 205.
    EXPECT_EQ(child.rect(), (UiRect{{205, 130}, {215, 140}}));
    panel.transform().setLocalScale({0, 0, 1}); // a closed bubble: nothing left to see or touch
    s.ui.layout();
    EXPECT_EQ(child.rect().size(), Vec2(0, 0));
}

TEST(Canvas, ScreenCanvasesScaleWithTheScreenByWidthHeightOrBoth) {
    test::UiScene s;
    s.canvas.referenceResolution = {640, 360};
    // Both ratios are 2 here, so the match setting has no influence.
    EXPECT_FLOAT_EQ(s.canvas.scaleFactor({1280, 720}), 2);
    s.canvas.matchWidthOrHeight = 0;
    // Width alone counts: 1280 / 640 = 2. With a match of 1 height alone counts: 1440 / 360 = 4.
    EXPECT_FLOAT_EQ(s.canvas.scaleFactor({1280, 1440}), 2);
    s.canvas.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(s.canvas.scaleFactor({1280, 1440}), 4);
    s.canvas.matchWidthOrHeight = 0.5f;
    // Halfway, the two factors blend as a geometric mean, sqrt(2 * 4), and not as the average 3.
    EXPECT_NEAR(s.canvas.scaleFactor({1280, 1440}), 2.828427f, 1e-4f);
    // A full-stretch element covers the canvas, whose size is the screen in canvas units.
    s.canvas.matchWidthOrHeight = 1;
    // With zero offsets and anchors at opposite corners, the element takes exactly its parent's
    // size.
    RectTransform& all = s.element("All", {0, 0}, {0, 0});
    all.anchorMax = {1, 1};
    s.ui.layout(); // the 1280 x 720 reference frame at scale 2
    EXPECT_EQ(all.rect(), (UiRect{{0, 0}, {640, 360}}));
}
