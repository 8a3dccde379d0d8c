/*
 * Checks that an AreaEffector2D on a trigger box speeds up the dynamic bodies inside it, and only
 * those, and stops once they leave. Gravity is off throughout, so the wind is the only cause of a
 * change in velocity. The push lags one step behind the overlap, which is why the tests run one
 * extra step before they measure.
 */
#include "engine/physics/area_effector2d.h"
#include "scene.h"

#include <gtest/gtest.h>

using engine::AreaEffector2D;
using namespace test;

struct WindCase {
    std::string name;
    float magnitude, angle, objectRotation;
    bool globalAngle;
    // Force over mass times time: magnitude 30 on mass 2 for 1 s gives 15.
    Vec2 expectedVelocity; // of a body of mass 2 after one second inside
};

class Wind : public testing::TestWithParam<WindCase> {};

TEST_P(Wind, PushesDynamicBodiesInsideItAlongItsAngle) {
    const WindCase& c = GetParam();
    engine::PhysicsSettings noGravity;
    noGravity.gravity = {0, 0};
    Scene s(noGravity);
    GameObject& zone = s.box("Wind", {0, 0}, {40, 40}, 0, true);
    zone.transform().setRotation(c.objectRotation);
    auto& wind = zone.addComponent<AreaEffector2D>();
    wind.forceMagnitude = c.magnitude;
    wind.forceAngle = c.angle;
    wind.useGlobalAngle = c.globalAngle;
    GameObject& inside = s.body("Inside", {0, 0});
    rb(inside).mass = 2;
    s.box("Hurtbox", {0, 0}, {0.5f, 0.5f}, 0, true, &inside); // a second collider: still one push
    // The zone reaches only to x 20, so this body must stay at rest.
    GameObject& outside = s.body("Outside", {50, 0});
    GameObject& pillar = s.body("Pillar", {5, 5});
    // Stands inside the zone, where only its being static keeps it in place.
    rb(pillar).bodyType = engine::BodyType::Static;
    s.steps(1); // the push starts from the step after the body is found inside

    // 50 steps of 0.02 s make the one second that the expected velocities are worked out for. Even
    // at 15 units per second the body covers about 7.5 and stays inside.
    s.steps(50);

    EXPECT_NEAR(rb(inside).velocity().x, c.expectedVelocity.x, 1e-3f);
    EXPECT_NEAR(rb(inside).velocity().y, c.expectedVelocity.y, 1e-3f);
    EXPECT_EQ(rb(outside).velocity(), Vec2(0, 0));
    EXPECT_EQ(at(pillar), Vec2(5, 5));
}

// The last two turned cases differ only in the flag: with the object at 90 degrees, angle 0 pushes
// up when it is local and right when it is global.
INSTANTIATE_TEST_SUITE_P(Winds, Wind,
                         testing::Values(WindCase{"Right", 30, 0, 0, false, {15, 0}},
                                         WindCase{"NegativeIsLeft", -30, 0, 0, false, {-15, 0}},
                                         WindCase{"Up", 10, 90, 0, false, {0, 5}},
                                         WindCase{"TurnedWithItsObject", 10, 0, 90, false, {0, 5}},
                                         WindCase{"GlobalAngle", 10, 0, 90, true, {5, 0}},
                                         WindCase{"Calm", 0, 0, 0, false, {0, 0}}),
                         [](const auto& p) { return p.param.name; });

TEST(Wind, StopsPushingOnceTheBodyLeaves) {
    engine::PhysicsSettings noGravity;
    noGravity.gravity = {0, 0};
    Scene s(noGravity);
    GameObject& zone = s.box("Wind", {0, 0}, {4, 4}, 0, true);
    zone.addComponent<AreaEffector2D>().forceMagnitude = 10;
    GameObject& body = s.body("Body", {0, 0});
    s.steps(10);

    rb(body).setPosition({20, 0});
    // Lets the zone find that the body has left; a push still due from the step before may land
    // here, so the velocity is read afterwards.
    s.steps(1);
    const Vec2 leaving = rb(body).velocity();
    s.steps(10);

    EXPECT_GT(leaving.x, 0.0f);
    EXPECT_EQ(rb(body).velocity(), leaving);
}
