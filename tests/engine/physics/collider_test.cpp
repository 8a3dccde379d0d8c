/*
 * Checks that colliders have the shape and place their fields, transforms and parents call for.
 * Most tests measure this from outside, by casting a ray down and comparing the height it meets
 * with one worked out by hand. Shapes are built by the time of the first query, while later
 * changes to fields or transforms are followed by a step before they are measured again. The
 * polygon tests cover outlines that need splitting and one that has to be refused.
 */
#include "engine/core/log.h"
#include "engine/physics/polygon_collider2d.h"
#include "scene.h"

#include <gtest/gtest.h>

using engine::BoxCollider2D;
using engine::PolygonCollider2D;
using namespace test;

namespace {
// Where a ray straight down from high above x first meets something, or NaN.
float topAt(Scene& s, float x) {
    // The ray runs from y = 50 to y = -50 and stops at the first shape, triggers included. A miss
    // gives NaN, which fails every EXPECT_NEAR, so it can't pass for a height.
    auto hit = s.physics.raycast({x, 50}, {0, -1}, 100);
    return hit ? hit->point.y : NAN;
}
} // namespace

struct BoxCase {
    std::string name;
    Vec2 size, offset, scale;
    float rotation;
    float expectedTop; // at x = 0, for a box whose object is at (0, 1)
};

class BoxShape : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxShape, IsSizedOffsetScaledAndTurnedByItsObject) {
    const BoxCase& c = GetParam();
    Scene s;
    GameObject& o = s.box("Box", {0, 1}, c.size);
    o.getComponent<BoxCollider2D>()->offset = c.offset;
    o.transform().setLocalScale({c.scale, 1});
    o.transform().setRotation(c.rotation);

    // The offset is scaled along with the size: "Scaled" has its top at 1 + (1 + 0.5) * 2 = 4.
    // "Turned" stands on its short side, so half its width of 2 is added to 1. A negative size
    // counts as its positive value.
    EXPECT_NEAR(topAt(s, 0), c.expectedTop, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxShape,
                         testing::Values(BoxCase{"Plain", {2, 1}, {0, 0}, {1, 1}, 0, 1.5f},
                                         BoxCase{"Offset", {2, 1}, {0, 1}, {1, 1}, 0, 2.5f},
                                         BoxCase{"Scaled", {2, 1}, {0, 1}, {1, 2}, 0, 4.0f},
                                         BoxCase{"Turned", {2, 1}, {0, 0}, {1, 1}, 90, 2.0f},
                                         BoxCase{"NegativeSize", {-2, -1}, {0, 0}, {1, 1}, 0, 1.5f}),
                         [](const auto& p) { return p.param.name; });

TEST(Collider, ChangedFieldsAreRebuiltBeforeTheNextStep) {
    Scene s;
    GameObject& o = s.box("Box", {0, 0}, {1, 1});
    EXPECT_NEAR(topAt(s, 0), 0.5f, 1e-4f);

    o.getComponent<BoxCollider2D>()->size = {1, 3};
    s.steps(1);
    EXPECT_NEAR(topAt(s, 0), 1.5f, 1e-4f);

    o.transform().setLocalScale({1, 2, 1});
    s.steps(1);
    // The new size and the scale combine: 3 * 2 / 2 = 3.
    EXPECT_NEAR(topAt(s, 0), 3.0f, 1e-4f);
}

TEST(Collider, ChildOfABodyIsPlacedAgainWhenItsTransformChanges) {
    Scene s;
    GameObject& player = s.body("Player", {0, 0});
    rb(player).gravityScale = 0;
    GameObject& hitbox = s.box("Hitbox", {2, 0}, {1, 1}, 0, true, &player);
    EXPECT_NEAR(topAt(s, 2), 0.5f, 1e-4f);

    // Moves only the child; the body stays where it is, so the shape has to be placed anew on it.
    hitbox.transform().setPosition(Vec2(-2, 1));
    s.steps(1);

    EXPECT_TRUE(std::isnan(topAt(s, 2)));
    EXPECT_NEAR(topAt(s, -2), 1.5f, 1e-4f);
    // Rebuilding the shape must leave it attached to the player's body.
    EXPECT_EQ(hitbox.getComponent<BoxCollider2D>()->attachedRigidbody(), &rb(player));
}

TEST(Collider, WithNoBodyMovesWithItsTransformAndPushesBodies) {
    Scene s;
    GameObject& wall = s.box("CamWall", {-2, 0}, {1, 4});
    GameObject& player = s.body("Player", {0, 0});
    rb(player).gravityScale = 0;
    ContactLog& log = listen(player);
    s.steps(1);

    for (int i = 0; i < 40; ++i) {
        // 40 moves of 0.05 bring the wall from x = -2 to x = 0, and its right face to 0.5. The
        // player is 1 wide, so pushed fully clear it would be at x = 1.
        wall.transform().translate({0.05f, 0, 0});
        s.steps(1);
    }

    EXPECT_NEAR(topAt(s, 0), 2.0f, 1e-4f); // the wall is where its transform says
    EXPECT_GT(at(player).x, 0.8f);         // and has pushed the player along
    // One begin for the whole push: moving the wall must not recreate its contact at each step.
    EXPECT_EQ(log.count("contact begin CamWall"), 1);
}

TEST(Collider, PolygonWithManyCornersOrDentsIsSplitIntoPieces) {
    Scene s;
    GameObject& o = s.engine.createObject("Arc");
    auto& poly = o.addComponent<PolygonCollider2D>();
    // A "U": two arms rising from a base, with a notch between them; twelve corners.
    poly.points = {{-3, 0},    {3, 0},  {3, 3},  {2, 3},  {2, 2},  {1, 1.5f},
                   {-1, 1.5f}, {-2, 2}, {-2, 3}, {-3, 3}, {-3, 2}, {-3, 1}};

    EXPECT_NEAR(topAt(s, -2.5f), 3.0f, 1e-4f);
    EXPECT_NEAR(topAt(s, 2.5f), 3.0f, 1e-4f);
    // An outline filled in to its convex hull would give 3 here, so 1.5 shows that the dent was
    // kept.
    EXPECT_NEAR(topAt(s, 0), 1.5f, 1e-4f); // down into the notch
}

TEST(Collider, BrokenPolygonIsRefusedWithAnErrorNamingTheObjectAndField) {
    engine::LogCapture capture;
    Scene s;
    GameObject& o = s.engine.createObject("Bowtie");
    auto& poly = o.addComponent<PolygonCollider2D>();
    // The edges from (0, 0) to (2, 2) and from (2, 0) to (0, 2) cross at (1, 1).
    poly.points = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};

    EXPECT_TRUE(std::isnan(topAt(s, 1)));
    // Further steps with the same bad points must not repeat the error, hence the count of 1.
    s.steps(3);
    EXPECT_EQ(
        capture.count("PolygonCollider2D on 'Bowtie': points: the shape has edges that cross each other (as "
                      "its object's scale places it); it collides with nothing"),
        1);

    // A refusal isn't final: corrected points are taken up at the next step.
    poly.points = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    s.steps(1);
    EXPECT_NEAR(topAt(s, 1), 2.0f, 1e-4f);
}

TEST(Collider, BoundsCoverTheTurnedShape) {
    Scene s;
    GameObject& o = s.box("Box", {1, 1}, {2, 4});
    o.transform().setRotation(90);

    // Asked for without a step or a query first. The box is 2 wide and 4 high, and a quarter turn
    // swaps these, so the extents, which are half sizes, are 2 and 1.
    const engine::Bounds2D b = o.getComponent<BoxCollider2D>()->bounds();

    EXPECT_NEAR(b.center().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.center().y, 1.0f, 1e-5f);
    EXPECT_NEAR(b.extents().x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.extents().y, 1.0f, 1e-5f);
}
