/*
 * Covers what can carry, drop or move things: platforms that take riders along, chinampas that
 * vanish and return, hovering objects and conveyor belts. Attach tests pass contacts to the
 * platform by hand, while the others mostly let frames run and compare positions or states with
 * times worked out at 60 frames a second. ChinampaRig and BeltRig build the parent and child
 * objects that their components need, with all links set before the batch closes. Belts share
 * static state between tests, so BeltRig resets it first.
 */
#include "engine/core/log.h"
#include "engine/physics/box_collider3d.h"
#include "game/objects/attach.h"
#include "game/objects/chinampa.h"
#include "game/objects/conveyor_belt.h"
#include "game/objects/fall_on_step.h"
#include "game/objects/hover.h"
#include "objects_rig.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using test::contactWith;
using test::objectWith;

namespace {

// Decides which of the two riders gets off first, so the platform is tested against mixing up its
// riders in either order.
struct RiderOrder {
    const char* name;
    bool firstLeavesFirst;
};

class TwoRiders : public testing::TestWithParam<RiderOrder> {};

TEST_P(TwoRiders, EachLeavesOnItsOwnExit) {
    test::PlayerRig rig;
    auto& platform = objectWith<game::Attach>(rig, "Raft", {0, 0});
    GameObject& a = rig.engine.createObject("RiderA");
    a.tag = "Player";
    GameObject& b = rig.engine.createObject("RiderB");
    b.tag = "Enemy";
    engine::LogCapture log;
    // The contact points lie above the platform's origin, which counts as landing on top of it.
    platform.onContactBegin(contactWith(a, {0, 0.5f}));
    platform.onContactBegin(contactWith(b, {0.5f, 0.5f}));
    EXPECT_EQ(a.parent(), &platform.gameObject());
    EXPECT_EQ(b.parent(), &platform.gameObject());
    EXPECT_EQ(platform.GetRiderCount(), 2);
    GameObject& first = GetParam().firstLeavesFirst ? a : b;
    GameObject& second = GetParam().firstLeavesFirst ? b : a;
    platform.onContactEnd(contactWith(first, {}));
    EXPECT_EQ(first.parent(), nullptr);
    // The rider who stays must keep its parent when the other one leaves.
    EXPECT_EQ(second.parent(), &platform.gameObject());
    EXPECT_EQ(platform.GetRiderCount(), 1);
    platform.onContactEnd(contactWith(second, {}));
    EXPECT_EQ(second.parent(), nullptr);
    EXPECT_EQ(platform.GetRiderCount(), 0);
    EXPECT_TRUE(log.contains("RiderA attached to Raft"));
    EXPECT_TRUE(log.contains("RiderA detaches from Raft"));
}

INSTANTIATE_TEST_SUITE_P(Attach, TwoRiders,
                         testing::Values(RiderOrder{"FirstLeavesFirst", true},
                                         RiderOrder{"SecondLeavesFirst", false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Attach, SideTouchAttachesAnEnemyButNotThePlayer) {
    test::PlayerRig rig;
    auto& platform = objectWith<game::Attach>(rig, "Raft");
    GameObject& player = rig.engine.createObject("P");
    player.tag = "Player";
    GameObject& enemy = rig.engine.createObject("E");
    enemy.tag = "Enemy";
    // The point is beside the raft and below its origin. The player has to come from above to be
    // attached, whereas an enemy is taken from the side too.
    platform.onContactBegin(contactWith(player, {-1, -0.2f}));
    platform.onContactBegin(contactWith(enemy, {-1, -0.2f}));
    EXPECT_EQ(player.parent(), nullptr);
    EXPECT_EQ(enemy.parent(), &platform.gameObject());
}

TEST(Attach, DriftingAwayDetachesAndGravityIsTouchedOnlyOnThePlayer) {
    test::PlayerRig rig;
    rig.floor({0, 0});
    rig.spawn({0, 0});
    rig.frames(3);
    auto& platform = objectWith<game::Attach>(rig, "Raft", {0, -0.5f});
    platform.turnOffPlayerGravity = true;
    GameObject& crate = rig.engine.createObject("Crate");
    crate.tag = "Enemy";
    // The crate carries a rider's tag but no PlayerMovement, so the platform must take it along
    // without trying to switch off its gravity.
    platform.onContactBegin(contactWith(crate, {0.2f, 0}));
    platform.onContactBegin(contactWith(*rig.p.body, {0.1f, 0}));
    EXPECT_EQ(rig.p.movement->GetGravityScale(), 0);
    // The test sends no onContactEnd here: the platform has to notice within one step that the
    // player is too far away.
    rig.p.rb->setPosition({0, 3});
    rig.step();
    EXPECT_EQ(rig.p.body->parent(), nullptr);
    EXPECT_EQ(rig.p.movement->GetGravityScale(), rig.p.movement->initialGravityScale);
    // The crate did not move, so one rider drifting off must not release the others.
    EXPECT_EQ(crate.parent(), &platform.gameObject());
}

// A chinampa whose platform child carries the step flag and the art.
struct ChinampaRig {
    // Owns the engine and with it the objects that the pointers below refer to.
    test::PlayerRig rig;
    game::Chinampa* chinampa = nullptr;
    GameObject* platform = nullptr;
    engine::SpriteRenderer* art = nullptr;

    // Builds the chinampa with its player ten units away, so nobody steps on it unless a test says
    // so. The Chinampa sits on the root and not on the platform it hides. The platform gets its
    // SpriteRenderer and FallOnStep before the batch closes, as the chinampa needs both.
    explicit ChinampaRig(bool stepped, float delay = 0) {
        rig.floor({0, 0});
        rig.spawn({-10, 0});
        rig.engine.beginBatch();
        GameObject& root = rig.engine.createObject("Chinampa");
        platform = &rig.engine.createObject("Platform", &root);
        art = &platform->addComponent<engine::SpriteRenderer>();
        platform->addComponent<game::FallOnStep>();
        chinampa = &root.addComponent<game::Chinampa>();
        chinampa->platform = platform;
        chinampa->player = rig.p.player;
        chinampa->sprite.name = "whole";
        chinampa->brokenSprite.name = "cracked";
        chinampa->changeWhenSteped = stepped;
        chinampa->initialDelay = delay;
        rig.engine.endBatch();
    }
    // Rounds to whole frames, because a float product such as 1.9f * 60 may land just below 114
    // and truncation would then lose a frame.
    void seconds(float s) { rig.frames(int(std::lround(s * 60))); }
};

TEST(Chinampa, VisibleThreeSecondsCrackedInTheLastThenHiddenThree) {
    ChinampaRig c(false);
    // The checks fall at 1.9, 2.1, 3.1, 5.9 and 6.2 seconds: whole, cracked for the last of three
    // visible seconds, hidden, still hidden, then back with its whole sprite.
    c.seconds(1.9f);
    EXPECT_TRUE(c.platform->activeSelf());
    EXPECT_FALSE(c.chinampa->itsFalling);
    c.seconds(0.2f);
    EXPECT_EQ(c.art->sprite.name, "cracked");
    c.seconds(1.0f);
    EXPECT_FALSE(c.platform->activeSelf());
    c.seconds(2.8f);
    EXPECT_FALSE(c.platform->activeSelf());
    c.seconds(0.3f);
    EXPECT_TRUE(c.platform->activeSelf());
    EXPECT_EQ(c.art->sprite.name, "whole");
}

TEST(Chinampa, InitialDelayHoldsTheFirstSwitch) {
    // One second of delay plus three visible seconds puts the first switch at 4 seconds, between
    // the checks at 3.9 and 4.1.
    ChinampaRig c(false, 1);
    c.seconds(3.9f);
    EXPECT_TRUE(c.platform->activeSelf());
    c.seconds(0.2f);
    EXPECT_FALSE(c.platform->activeSelf());
}

TEST(Chinampa, StepTriggeredCountsOnlyWhileThePlayerStandsOnIt) {
    ChinampaRig c(true);
    c.seconds(5);
    EXPECT_TRUE(c.platform->activeSelf()); // never stepped
    // Sends the step by hand, as the player is not really on the platform. From here the count
    // depends on the step flag and on the player being grounded.
    c.platform->getComponent<game::FallOnStep>()->onContactBegin(contactWith(*c.rig.p.body, {}));
    c.rig.p.rb->setPosition({-10, 5}); // airborne: no count
    c.seconds(0.3f);
    EXPECT_FALSE(c.rig.p.player->GetIsGrounded());
    const float airborne = c.chinampa->elapsedTime;
    // About 0.3 seconds have passed, so a count that ran in the air would be well above this. The
    // margin leaves room for a few frames before the player stops being grounded.
    EXPECT_LT(airborne, 0.1f);
    // Waits for the landing itself instead of a fixed time, so the 3.1 seconds that follow are all
    // spent grounded.
    while (!c.rig.p.player->GetIsGrounded())
        c.rig.frames(1);
    c.seconds(3.1f); // stands on it
    EXPECT_FALSE(c.platform->activeSelf());
    c.seconds(3.1f);
    EXPECT_TRUE(c.platform->activeSelf());
    // The flag is cleared on the way back, so the next cycle needs a new step.
    EXPECT_FALSE(c.platform->getComponent<game::FallOnStep>()->GetStepped());
}

TEST(Chinampa, WithoutItsStepFlagSaysSoOnce) {
    test::PlayerRig rig;
    engine::LogCapture log;
    rig.engine.beginBatch();
    GameObject& root = rig.engine.createObject("Bare");
    GameObject& child = rig.engine.createObject("Platform", &root);
    auto& c = root.addComponent<game::Chinampa>();
    c.platform = &child;
    rig.engine.endBatch();
    // Half a second of frames shows that the message is not repeated on every update.
    rig.frames(30);
    EXPECT_EQ(log.count("Chinampa Bare: platform needs a FallOnStep and a SpriteRenderer"), 1);
}

TEST(Chinampa, ItsRaiderRidesAndVanishesWithIt) {
    test::EnemyRig rig;
    rig.floor({0, 0});
    rig.spawn({-10, 0});
    auto raider = rig.enemy({5, 0}, game::EnemyKind::MinionA);
    rig.engine.beginBatch();
    GameObject& root = rig.engine.createObject("Chinampa");
    GameObject& platform = rig.engine.createObject("Platform", &root);
    platform.addComponent<engine::SpriteRenderer>();
    platform.addComponent<game::FallOnStep>();
    auto& c = root.addComponent<game::Chinampa>();
    c.platform = &platform;
    c.player = rig.p.player;
    c.chinampaRaider = true;
    c.enemy = raider.body;
    rig.engine.endBatch();
    rig.frames(2);
    // The raider hangs under the root, not under the platform, so hiding the platform alone would
    // leave it visible.
    EXPECT_EQ(raider.body->parent(), &root);
    EXPECT_TRUE(raider.enemy->GetChinampa());
    EXPECT_EQ(raider.enemy->GetChinampaTime(), 1.5f); // half the visible time, its attack cool-down
    // With the two earlier frames this makes 187, about 3.1 seconds, just past the three visible
    // ones.
    rig.frames(185);
    // activeSelf is the raider's own flag, so the raider itself must have been deactivated and not
    // merely hidden by a parent.
    EXPECT_FALSE(raider.body->activeSelf());
    EXPECT_FALSE(platform.activeSelf());
}

// expectedX is a world position and includes the starting x of 5 that the test gives the object.
struct HoverCase {
    const char* name;
    game::Hover::MovementType type;
    Vec3 speed, amplitude;
    float seconds;
    float expectedX;
};

class HoverAt : public testing::TestWithParam<HoverCase> {};

TEST_P(HoverAt, IsWhereItsPathPutsIt) {
    const HoverCase& k = GetParam();
    test::PlayerRig rig;
    rig.engine.beginBatch();
    GameObject& o = rig.engine.createObject("Cloud");
    // Away from the origin, so a path that replaced the starting position instead of adding to it
    // would be caught.
    o.transform().setPosition(Vec3(5, 2, 0));
    auto& h = o.addComponent<game::Hover>();
    h.movementType = k.type;
    h.speed = k.speed;
    h.amplitude = k.amplitude;
    rig.engine.endBatch();
    rig.frames(int(std::lround(k.seconds * 60)));
    EXPECT_NEAR(o.transform().position().x, k.expectedX, 0.1f);
    // Speed and amplitude are zero on y in each case, so the height must not drift.
    EXPECT_NEAR(o.transform().position().y, 2, 1e-4f);
}

using MT = game::Hover::MovementType;
// The sine cases follow 5 + 2 * sin(pi * t): 7 at 0.5 seconds, 5 at 1 and 3 at 1.5. The ping-pong
// cases move 2 units a second within an amplitude of 1: after 0.25 seconds x is 5.5, and after 1
// second the object has gone out 1 and back 1, so it is at 5 again.
INSTANTIATE_TEST_SUITE_P(
    Hover, HoverAt,
    testing::Values(HoverCase{"SineQuarter", MT::Sine, {float(M_PI), 0, 0}, {2, 0, 0}, 0.5f, 7},
                    HoverCase{"SineHalf", MT::Sine, {float(M_PI), 0, 0}, {2, 0, 0}, 1.0f, 5},
                    HoverCase{"SineThreeQuarters", MT::Sine, {float(M_PI), 0, 0}, {2, 0, 0}, 1.5f, 3},
                    HoverCase{"PingPongOut", MT::PingPong, {2, 0, 0}, {1, 0, 0}, 0.25f, 5.5f},
                    HoverCase{"PingPongBack", MT::PingPong, {2, 0, 0}, {1, 0, 0}, 1.0f, 5.0f}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Hover, AtItsParentsOriginStaysPutInsteadOfGoingNaN) {
    test::PlayerRig rig;
    rig.engine.beginBatch();
    GameObject& o = rig.engine.createObject("Centre");
    auto& h = o.addComponent<game::Hover>();
    // At the centre the direction has zero length, and normalising it would divide by zero. Speed
    // and amplitude are non-zero, so only the handling of that case keeps the object still.
    h.useDirectionFromCenter = true;
    h.speed = {3, 3, 0};
    h.amplitude = {1, 1, 0};
    rig.engine.endBatch();
    rig.frames(20);
    EXPECT_EQ(o.transform().position(), Vec3(0, 0, 0));
}

TEST(Hover, VariationSwapsTheSpeedAndZeroTimeNeverDoes) {
    test::PlayerRig rig;
    rig.engine.beginBatch();
    auto& h = rig.engine.createObject("Gull").addComponent<game::Hover>();
    h.speed = {1, 1, 0};
    h.variation = {4, 4, 0};
    // On x the speed becomes 4 after 30 frames and returns to 1 after 30 more, so the checks at
    // frames 40 and 70 see 4 and then 1. On y the time before variation is 0, which means no swap
    // at all, although variation and the time after it are set.
    h.timeBeforeVariation = {0.5f, 0, 0};
    h.timeAfterVariation = {0.5f, 0.5f, 0};
    rig.engine.endBatch();
    rig.frames(40);
    EXPECT_EQ(h.speed.x, 4);
    EXPECT_EQ(h.speed.y, 1);
    rig.frames(30);
    EXPECT_EQ(h.speed.x, 1);
}

// A belt: its box and a child trigger area above it that relays to the belt.
struct BeltRig {
    test::PlayerRig rig;
    game::ConveyorBelt* belt = nullptr;
    explicit BeltRig(game::ConveyorBelt::Direction d) {
        // currentBelt is static and outlives a test, so it could still point at a belt from an
        // engine that is gone.
        game::ConveyorBelt::currentBelt = nullptr;
        rig.floor({0, 0});
        rig.spawn({0, 0});
        rig.engine.beginBatch();
        GameObject& b = rig.engine.createObject("Belt");
        // A box of height 1 centred at -0.5 has its top at y = 0, level with where the player is
        // spawned.
        b.transform().setPosition(Vec2(0, -0.5f));
        b.addComponent<engine::BoxCollider2D>().size = {30, 1};
        GameObject& area = rig.engine.createObject("Area", &b);
        // Centred at y = 0.5 in the world with a height of 1.5, the area reaches from -0.25 to
        // 1.25. It overlaps the belt's top and whoever stands on it.
        area.transform().setLocalPosition(Vec3(0, 1, 0));
        auto& box = area.addComponent<engine::BoxCollider2D>();
        box.size = {30, 1.5f};
        box.isTrigger = true;
        belt = &b.addComponent<game::ConveyorBelt>();
        belt->triggerChild = &area.addComponent<game::CollidingChild>();
        belt->direction = d;
        rig.engine.endBatch();
    }
};

TEST(ConveyorBelt, CarriesTheGroundedPlayerAtItsSpeedInItsDirection) {
    for (auto [d, sign] : {std::pair{game::ConveyorBelt::Direction::Right, 1.f},
                           std::pair{game::ConveyorBelt::Direction::Left, -1.f}}) {
        BeltRig b(d);
        // Gives the player time to settle on the belt and be noticed by the trigger area before
        // the distance is measured.
        b.rig.frames(30);
        ASSERT_TRUE(game::ConveyorBelt::InstanceBeingStepped());
        const float x0 = b.rig.p.body->transform().position().x;
        b.rig.frames(60);
        // At speed 5, 60 frames carry the player 5 units. The tolerance of 0.3 allows for a few
        // frames of difference.
        EXPECT_NEAR(b.rig.p.body->transform().position().x - x0, sign * 5, 0.3f);
    }
}

TEST(ConveyorBelt, ToggleAllStopsAndRestoresAndAWallAheadHolds) {
    BeltRig b(game::ConveyorBelt::Direction::Right);
    b.rig.frames(30);
    game::ConveyorBelt::ToggleAll(false);
    EXPECT_EQ(b.belt->speed, 0);
    game::ConveyorBelt::ToggleAll(true);
    // The belt gets its former speed back, so switching off must not lose the value.
    EXPECT_EQ(b.belt->speed, 5);
    b.rig.engine.beginBatch();
    GameObject& wall = b.rig.engine.createObject("Wall3D");
    wall.setLayer(9);
    wall.transform().setPosition(Vec3(b.rig.p.body->transform().position().x + 2, 0.7f, 0));
    // The wall is one unit wide and centred 2 units ahead, so its near face is 1.5 units from the
    // player's centre. It is a 3D collider, so the belt has to look for those as well as 2D ones.
    wall.addComponent<engine::BoxCollider3D>().size = {1, 4, 4};
    b.rig.engine.endBatch();
    const float x0 = b.rig.p.body->transform().position().x;
    b.rig.frames(30);
    // Without the wall the belt would carry the player about 2.5 units in 30 frames.
    EXPECT_NEAR(b.rig.p.body->transform().position().x, x0, 0.01f);
}

TEST(ConveyorBelt, WithoutItsTriggerChildSaysSoAndStillSwitches) {
    test::PlayerRig rig;
    engine::LogCapture log;
    auto& belt = objectWith<game::ConveyorBelt>(rig, "Current");
    rig.frames(10);
    EXPECT_EQ(log.count("ConveyorBelt Current: triggerChild is not set"), 1);
    // The missing child must not keep the belt out of ToggleAll, which still has to set its speed
    // to 0.
    game::ConveyorBelt::ToggleAll(false);
    EXPECT_EQ(belt.speed, 0);
}

} // namespace
