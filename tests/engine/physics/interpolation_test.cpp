// Interpolated bodies: drawn between their last two step poses on every frame, at any frame rate,
// while their transforms keep the true pose.
#include "scene.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// Writes down the body's pose at the start of every physics step: the pose after the step before.
class StepPoses : public engine::Component {
  public:
    std::vector<Vec2> poses;
    void onPhysicsStep() override { poses.push_back(Vec2(transform().position())); }
};

constexpr float speed = 6;

struct Glider {
    GameObject* body;
    GameObject* sprite; // a child, drawn with the body
    StepPoses* steps;
};

Glider glider(Scene& s, bool interpolated) {
    Glider g;
    g.body = &s.body("Glider", {0, 0});
    rb(*g.body).gravityScale = 0;
    if (interpolated) rb(*g.body).interpolation = engine::RigidbodyInterpolation::Interpolate;
    g.sprite = &s.engine.createObject("Sprite", g.body);
    g.sprite->transform().setLocalPosition({0, -0.5f, 0});
    g.steps = &g.body->addComponent<StepPoses>();
    s.engine.frame(0); // starts the components
    rb(*g.body).setVelocity({speed, 0});
    return g;
}

float drawnX(const GameObject& o) {
    return o.transform().drawnPosition().x;
}

struct RateCase {
    std::string name;
    float hertz;
};

void PrintTo(const RateCase& c, std::ostream* out) {
    *out << c.name;
}

class Refresh : public testing::TestWithParam<RateCase> {};

} // namespace

TEST_P(Refresh, TheDrawnBodyAdvancesEvenlyEveryFrameBetweenItsLastTwoStepPoses) {
    Scene s;
    const Glider g = glider(s, true);
    const float frame = 1 / GetParam().hertz;
    float lastDrawn = drawnX(*g.body);
    int framesWithoutStep = 0;
    for (int i = 0; i < int(GetParam().hertz); ++i) { // one second
        const std::size_t stepsBefore = g.steps->poses.size();
        s.engine.frame(frame);
        if (g.steps->poses.size() == stepsBefore) ++framesWithoutStep;
        if (g.steps->poses.empty()) continue; // nothing to blend before the first step
        const float before = g.steps->poses.back().x, after = g.body->transform().position().x;
        const float drawn = drawnX(*g.body);
        EXPECT_LE(before, drawn + 1e-5f) << "frame " << i;
        EXPECT_LE(drawn, after + 1e-5f) << "frame " << i;
        if (g.steps->poses.size() > 1) {
            EXPECT_NEAR(drawn - lastDrawn, speed * frame, 1e-4f) << "frame " << i;
        }
        EXPECT_NEAR(g.sprite->transform().drawnPosition().x, drawn, 1e-6f);
        EXPECT_NEAR(g.sprite->transform().drawnPosition().y, -0.5f, 1e-6f);
        lastDrawn = drawn;
    }
    // Steps of 0.02 s: at 60 Hz and above some frames take no step, and the true pose stands still in them.
    EXPECT_EQ(framesWithoutStep > 0, GetParam().hertz > 50);
}

INSTANTIATE_TEST_SUITE_P(Rates, Refresh,
                         testing::Values(RateCase{"Hz30", 30}, RateCase{"Hz60", 60}, RateCase{"Hz120", 120},
                                         RateCase{"Hz144", 144}),
                         [](const auto& p) { return p.param.name; });

TEST(Interpolation, OffTheBodyIsDrawnWhereItIs) {
    Scene s;
    const Glider g = glider(s, false);
    for (int i = 0; i < 10; ++i) {
        s.engine.frame(1 / 60.f);
        EXPECT_EQ(g.body->transform().drawnPosition(), g.body->transform().position());
    }
}

TEST(Interpolation, ABodyPutSomewhereByItsTransformIsDrawnThereAtOnceWithoutASmear) {
    Scene s;
    const Glider g = glider(s, true);
    for (int i = 0; i < 10; ++i)
        s.engine.frame(1 / 60.f);
    g.body->transform().setPosition(Vec2(100, 0));
    EXPECT_EQ(drawnX(*g.body), 100);
    for (int i = 0; i < 3; ++i) {
        s.engine.frame(1 / 60.f);
        EXPECT_GE(drawnX(*g.body), 100);
        EXPECT_LE(drawnX(*g.body), g.body->transform().position().x);
    }
}
