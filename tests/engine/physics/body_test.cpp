/*
 * Builds small physics scenes, advances them in fixed steps and checks how a Rigidbody2D moves:
 * falling, impulses, sleeping and waking, body types, and being pushed out of walls. Many of the
 * tests change a transform or a body between steps, because both hold a position and must agree
 * whichever of them was moved. Contact logs and trigger callbacks show what the body met on its
 * way. Most positions are compared within a tolerance, as the solver lets shapes overlap or part a
 * little.
 */
#include "scene.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using engine::BodyType;
using engine::Rigidbody2D;
using namespace test;

TEST(Body, FallsOntoGroundAndRestsThere) {
    Scene s;
    s.box("Ground", {0, 0}, {10, 1});
    GameObject& crate = s.body("Crate", {0, 5});
    ContactLog& log = listen(crate);

    s.steps(150);

    EXPECT_NEAR(at(crate).y, 1.0f, 0.03f); // on the ground's top at 0.5
    EXPECT_NEAR(at(crate).x, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(rb(crate).velocity()), 0.0f, 1e-2f);
    // A single begin with no end after it means the crate neither bounced off nor lost contact
    // while settling.
    EXPECT_EQ(log.changes(), std::vector<std::string>{"contact begin Ground"});
}

struct FallCase {
    std::string name;
    Vec2 gravity;
    float gravityScale;
};

class Fall : public testing::TestWithParam<FallCase> {};

TEST_P(Fall, FollowsTheProjectGravityTimesTheBodyScale) {
    engine::PhysicsSettings settings;
    settings.gravity = GetParam().gravity;
    Scene s(settings);
    GameObject& o = s.body("Stone", {0, 0});
    rb(o).gravityScale = GetParam().gravityScale;

    s.steps(25);

    // The solver adds the velocity before moving: after n steps of h the body has moved
    // g h^2 n (n + 1) / 2.
    const Vec2 expected = GetParam().gravity * GetParam().gravityScale * (step * step * 25 * 26 / 2);
    // With a step of 0.02 s the last factor is 0.0004 * 325 = 0.13, so "Earth" falls 9.81 * 0.13 =
    // 1.275 and "Doubled" twice that. The sum is n (n + 1) and not n squared because the first
    // step already moves with the speed it has just gained.
    EXPECT_NEAR(at(o).x, expected.x, 1e-3f);
    EXPECT_NEAR(at(o).y, expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Gravities, Fall,
                         testing::Values(FallCase{"Earth", {0, -9.81f}, 1},
                                         FallCase{"Doubled", {0, -9.81f}, 2},
                                         FallCase{"Floating", {0, -9.81f}, 0},
                                         FallCase{"Slanted", {3, -20}, 1}),
                         [](const auto& p) { return p.param.name; });

TEST(Body, ImpulseAddsToTheVelocityOverTheMass) {
    Scene s;
    GameObject& o = s.body("Ball", {0, 0});
    Rigidbody2D& body = rb(o);
    body.mass = 2;
    body.gravityScale = 0;
    body.setVelocity({1, 0});

    body.addImpulse({4, 2});

    // Checked with no step in between: the impulse takes effect at once, (1, 0) + (4, 2) / 2 = (3,
    // 1).
    EXPECT_NEAR(body.velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().y, 1.0f, 1e-5f);
}

// One way to wake a body; the name becomes the suffix of the test's name.
struct Waker {
    std::string name;
    std::function<void(Rigidbody2D&)> wake;
};

class Sleep : public testing::TestWithParam<Waker> {};

TEST_P(Sleep, StopsTheBodyInMidAirUntilSomethingWakesIt) {
    Scene s;
    GameObject& o = s.body("Player", {0, 5});
    Rigidbody2D& body = rb(o);
    // Lets the body pick up some falling speed first, so that the check for zero velocity shows
    // sleep() clearing it.
    s.steps(5);
    body.sleep();
    const Vec2 restingAt = at(o);

    s.steps(10);
    EXPECT_TRUE(body.isSleeping());
    // Compared exactly: a sleeping body must not drift at all, even with nothing beneath it.
    EXPECT_EQ(at(o), restingAt);
    EXPECT_EQ(body.velocity(), Vec2(0, 0));

    GetParam().wake(body);
    s.steps(5);
    EXPECT_FALSE(body.isSleeping());
    // Only y is checked, since Teleport changes x by itself; a new y means that gravity acts on
    // the body again.
    EXPECT_NE(at(o).y, restingAt.y);
}

INSTANTIATE_TEST_SUITE_P(
    Wakers, Sleep,
    testing::Values(Waker{"Impulse",
                          [](Rigidbody2D& b) {
                              b.addImpulse({0, 1});
                          }},
                    Waker{"Force",
                          [](Rigidbody2D& b) {
                              b.addForce({0, 1});
                          }},
                    Waker{"Teleport", [](Rigidbody2D& b) { b.setPosition(b.position() + Vec2(1, 0)); }},
                    Waker{"WakeUp", [](Rigidbody2D& b) { b.wakeUp(); }}),
    [](const auto& p) { return p.param.name; });

TEST(Body, SleeperIsWokenByAMovingBodyThatTouchesIt) {
    Scene s;
    GameObject& sleeper = s.body("Sleeper", {0, 3});
    rb(sleeper).sleep();
    s.body("Falling", {0, 5});

    // The boxes are 1 high, so the gap is 1 and closes after about 23 steps. The rest give the
    // woken body time to fall clearly below its start at 3.
    s.steps(40);

    EXPECT_FALSE(rb(sleeper).isSleeping());
    EXPECT_LT(at(sleeper).y, 2.9f);
}

// A spring: whatever touches it is stopped, then thrown up.
class Spring : public engine::Component {
  public:
    void onTriggerBegin(const engine::Contact& c) override {
        auto* body = static_cast<engine::Collider2D*>(c.otherCollider)->attachedRigidbody();
        // The order matters: sleep() drops the speed of the fall, then the impulse wakes the body
        // and sets the new speed. The other way round, sleep() would wipe out the throw.
        body->sleep();
        body->addImpulse({0, 10});
        thrownAt = body->velocity();
    }
    // Zero until the spring has thrown something; the test's loop uses that as its signal to stop.
    Vec2 thrownAt{0, 0};
};

TEST(Body, SleepThenImpulseGivesTheSameBounceWhateverTheFallSpeed) {
    for (float height : {1.f, 4.f, 12.f}) {
        Scene s;
        // A trigger, so the player enters it rather than landing on it. It is 40 wide because the
        // player drifts sideways at 3 a second, nearly 5 units in the fall from 12.
        GameObject& spring = s.box("Spring", {0, 0}, {40, 0.5f}, 0, true);
        Spring& throwing = spring.addComponent<Spring>();
        GameObject& player = s.body("Player", {0, height});
        rb(player).mass = 2;
        rb(player).setVelocity({3, 0}); // sideways speed is dropped too

        for (int i = 0; i < 200 && throwing.thrownAt == Vec2(0, 0); ++i)
            s.steps(1);

        // Impulse 10 over mass 2 gives 5, and nothing is left of the sideways 3 or of the fall.
        EXPECT_EQ(throwing.thrownAt, Vec2(0, 5)) << "from height " << height;
        // The loop ends with the step that threw the player, before gravity has slowed it, so the
        // speed still matches exactly.
        EXPECT_EQ(rb(player).velocity(), Vec2(0, 5)) << "from height " << height;
    }
}

TEST(Body, TeleportedIntoAWallIsPushedBackOutTheWayItCame) {
    Scene s;
    s.box("Wall", {2, 0}, {1, 4}); // left face at x = 1.5
    GameObject& player = s.body("Player", {0, 0});
    rb(player).gravityScale = 0;
    ContactLog& log = listen(player);
    // Makes a first step clear of the wall, so the contact logged later can only come from the
    // teleport.
    s.steps(1);

    rb(player).setPosition({1.2f, 0}); // its right face 0.2 inside the wall
    s.steps(1);
    EXPECT_EQ(log.changes(), std::vector<std::string>{"contact begin Wall"}); // found in the very next step

    s.steps(25);
    // Just touching the wall means x = 1.0, half a width left of its face at 1.5. Ending near
    // there shows the player went back left and not through to the far side.
    EXPECT_GT(at(player).x, 0.9f);
    EXPECT_LE(at(player).x, 1.0f);
    // Being pushed out must not leave the body with speed, or it would go on sliding away without
    // gravity or friction to stop it.
    EXPECT_NEAR(rb(player).velocity().x, 0.0f, 1e-3f);
}

TEST(Body, FollowsItsTransformWhenAParentMovesIt) {
    Scene s;
    GameObject& platform = s.engine.createObject("Platform");
    GameObject& rider = s.body("Rider", {0, 5});
    rb(rider).gravityScale = 0;
    rider.setParent(&platform);
    // The body takes part in a step at its old place first, so the parent's move has to reach a
    // body that is already simulated.
    s.steps(1);

    platform.transform().setPosition(Vec2(3, 1));
    s.steps(1);

    // The rider keeps its offset from the platform: (0, 5) moved by (3, 1) is (3, 6).
    EXPECT_NEAR(rb(rider).position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb(rider).position().y, 6.0f, 1e-4f);
    EXPECT_FALSE(rb(rider).isSleeping());
}

TEST(Body, FixedRotationKeepsATiltedBoxFromToppling) {
    // The unfixed run is there for contrast: it must turn, which shows that the landing really
    // would topple the crate.
    for (bool fixed : {false, true}) {
        Scene s;
        s.box("Ground", {0, 0}, {10, 1});
        GameObject& crate = s.body("Crate", {0, 3});
        crate.transform().setRotation(30);
        rb(crate).fixedRotation = fixed;

        s.steps(100);

        const float turned = std::abs(crate.transform().rotation() - 30.0f);
        // Compares two truths, so it fails both when a fixed crate turns and when a free one
        // doesn't.
        EXPECT_EQ(turned < 1e-3f, fixed) << "turned by " << turned;
    }
}

struct TypeCase {
    std::string name;
    BodyType type;
    Vec2 expectedAfterOneSecond;
};

class Types : public testing::TestWithParam<TypeCase> {};

TEST_P(Types, MoveAsTheirTypeSays) {
    Scene s;
    GameObject& o = s.body("Thing", {0, 0});
    rb(o).bodyType = GetParam().type;
    s.steps(1); // the type is taken before the step
    // The step above may already have moved the body, so the measured second starts again from the
    // origin with a known velocity.
    rb(o).setPosition({0, 0});
    rb(o).setVelocity({1, 0});

    s.steps(50);

    EXPECT_NEAR(at(o).x, GetParam().expectedAfterOneSecond.x, 1e-3f);
    // The wider tolerance covers the stepped fall: 50 steps give 9.81 * 0.0004 * 1275 = 5.003, not
    // exactly 5.
    EXPECT_NEAR(at(o).y, GetParam().expectedAfterOneSecond.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, Types,
                         testing::Values(TypeCase{"Dynamic", BodyType::Dynamic, {1, -5.0f}},
                                         TypeCase{"Kinematic", BodyType::Kinematic, {1, 0}},
                                         TypeCase{"Static", BodyType::Static, {0, 0}}),
                         [](const auto& p) { return p.param.name; });

TEST(Body, ColliderOnAChildMakesPartOfTheBody) {
    Scene s;
    s.box("Ground", {0, 0}, {20, 1});
    GameObject& body = s.engine.createObject("Body");
    body.transform().setPosition(Vec2(0, 5));
    // The body has no collider of its own, only the foot's. Without rotation the foot's offset of
    // (3, -1) stays the same all the way down.
    body.addComponent<Rigidbody2D>().fixedRotation = true;
    GameObject& foot = s.box("Foot", {3, 4}, {1, 1}, 0, false, &body); // 1 below the body, 3 to the right

    s.steps(150);

    EXPECT_EQ(foot.getComponent<engine::BoxCollider2D>()->attachedRigidbody(), &rb(body));
    EXPECT_NEAR(at(foot).y, 1.0f, 0.03f);
    // The foot stops on the ground with its centre at 1, which holds the body 1 higher, in
    // mid-air.
    EXPECT_NEAR(at(body).y, 2.0f, 0.03f);
    EXPECT_NEAR(at(foot).x - at(body).x, 3.0f, 1e-4f);
}

// Game code walks bodies by adding to their position each step; a transform moved in between (a
// respawn, a room change) must not be undone by that.
TEST(Body, AStepMoveAfterATransformMoveBuildsOnIt) {
    Scene s;
    GameObject& walker = s.body("Walker", {0, 5});
    rb(walker).gravityScale = 0;
    s.steps(1);
    walker.transform().setPosition(Vec2(20, 1));
    // Read before any step: the body must already report the transform's new place, or the next
    // line would add 0.2 to the old (0, 5) and undo the move.
    EXPECT_EQ(rb(walker).position(), Vec2(20, 1));
    rb(walker).setPosition(rb(walker).position() + Vec2(0.2f, 0));
    s.steps(1);
    EXPECT_NEAR(at(walker).x, 20.2f, 1e-3f);
    EXPECT_NEAR(at(walker).y, 1.0f, 1e-3f);
}
