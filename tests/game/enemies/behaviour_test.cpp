// Walking, patrolling, chasing, holding a post, and what the view fan sees.
#include "engine/core/log.h"
#include "game/enemies/proyectile.h"
#include "tests/game/enemies/enemy_rig.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;
using game::EnemyKind;
using test::EnemyObjects;
using test::EnemyRig;

namespace {

float x(const EnemyObjects& e) {
    return e.body->transform().position().x;
}

TEST(Patrulla, TurnsWhenTheLegReachesItsRadiusInWholeUnits) {
    EnemyRig rig;
    rig.floor({0, 0}, 60);
    auto e = rig.enemy<game::Patrulla>({0, 0}, EnemyKind::MinionA);
    auto* patrol = static_cast<game::Patrulla*>(e.enemy);
    patrol->patrolRadius = 3;
    rig.frames(3);
    ASSERT_TRUE(patrol->facingSide) << "the first grounded frame turns it from its starting side";
    const float anchor = patrol->initialPosP.x;
    // The 5 s limit keeps an enemy that never turns from holding the test for ever.
    while (patrol->facingSide && rig.engine.time().time < 5)
        rig.frames(1);
    const float leg = x(e) - anchor;
    EXPECT_GE(leg, 3.f);
    EXPECT_LT(leg, 3.f + 2 * 2.f / 60 + 0.05f) << "it turns on the first frame the truncated leg is 3";
}

TEST(Patrulla, ChasesASeenPlayerStopsNextToItAndGivesUpFiveSecondsAfterLosingSight) {
    EnemyRig rig;
    rig.floor({0, 0}, 60);
    auto& p = rig.spawn({4, 0});
    auto e = rig.enemy<game::Patrulla>({0, 0}, EnemyKind::MinionA);
    auto* patrol = static_cast<game::Patrulla*>(e.enemy);
    patrol->patrolRadius = 10;
    rig.seconds(3);
    EXPECT_TRUE(patrol->onPursuit);
    EXPECT_LT(std::fabs(x(e) - p.body->transform().position().x), 1.f);
    EXPECT_FALSE(e.movement->GetIsMoving()) << "it halts next to the player";

    // Out of sight and away: the chase goes on towards it, and the timer runs.
    p.stealth->SetCanBeSeen(false);
    p.rb->setPosition(p.rb->position() + Vec2(12, 0));
    // The two waits bracket the five seconds: the chase is still on at 4.9 s and over at 5.1 s.
    // The player's jump of 12 units and its hidden state keep it from being seen again meanwhile.
    rig.seconds(4.9f);
    EXPECT_TRUE(patrol->onPursuit);
    rig.seconds(0.2f);
    EXPECT_FALSE(patrol->onPursuit);
    EXPECT_TRUE(patrol->onPatrulla);
}

TEST(Rush, WalksOnAndTurnsAtAWall) {
    EnemyRig rig;
    rig.floor({0, 0}, 60);
    rig.wall(3);
    auto e = rig.enemy<game::Rush>({0, 0}, EnemyKind::MinionB);
    // A radius of 20 lies far beyond the wall at 3, so a turn before the wall comes from the wall
    // and not from the end of the leg.
    static_cast<game::Rush*>(e.enemy)->patrolRadius = 20;
    float furthest = 0;
    for (int i = 0; i < 180; ++i) {
        rig.frames(1);
        // Kept as a maximum, since the enemy has turned back by the last frame; the turning place
        // is 3 - 2 = 1.
        furthest = std::max(furthest, x(e));
    }
    EXPECT_FALSE(e.enemy->facingSide);
    EXPECT_NEAR(furthest, 1, 0.1f) << "it turns when the wall is 2 units ahead of its middle";
}

TEST(WatchPoint, WithNoDistanceItHoldsItsPostFromTheFirstFrame) {
    EnemyRig rig;
    rig.floor({0, 0});
    auto e = rig.enemy({0, 0}, EnemyKind::RangedB,
                       [](EnemyObjects& o) { o.body->addComponent<game::WatchPoint>().orientation = true; });
    rig.seconds(1);
    EXPECT_TRUE(e.body->getComponent<game::WatchPoint>()->GetStop());
    EXPECT_NEAR(x(e), 0, 1e-4f);
}

TEST(WatchPoint, WalksItsDistanceThenHolds) {
    EnemyRig rig;
    rig.floor({0, 0});
    auto e = rig.enemy({0, 0}, EnemyKind::RangedB, [](EnemyObjects& o) {
        auto& post = o.body->addComponent<game::WatchPoint>();
        // False walks to the left, so from 0 the post is at 0 - 2 = -2.
        post.orientation = false;
        post.distance = 2;
    });
    rig.seconds(3);
    auto* post = e.body->getComponent<game::WatchPoint>();
    EXPECT_TRUE(post->GetStop());
    EXPECT_NEAR(x(e), -2, 0.1f);
}

TEST(EnemyMovement, AKnockBackFromStraightAbovePushesRight) {
    EnemyRig rig;
    rig.floor({0, 0});
    auto e = rig.enemy({0, 0}, EnemyKind::MinionA);
    rig.frames(2);
    // The blow comes from the enemy's own x, which gives no side to push towards; the test fixes
    // that tie as right.
    e.movement->KnockBackAndStun(3, {0, 3, 0});
    EXPECT_GT(e.rb->velocity().x, 0);
    EXPECT_GT(e.rb->velocity().y, 0);
}

// ---- the view fan ------------------------------------------------------------------------------

struct Sight : testing::Test {
    EnemyRig rig;
    test::PlayerObjects* p = nullptr;
    EnemyObjects e;

    // Sets the enemy at the origin with its fan turned right and the player at the given feet. No
    // frame runs after the fan is turned, so tests run another one before reading what the enemy
    // sees.
    void place(Vec2 playerFeet, EnemyKind kind = EnemyKind::MinionA) {
        rig.floor({0, 0}, 60);
        p = &rig.spawn(playerFeet);
        e = rig.enemy({0, 0}, kind, [](EnemyObjects& o) { o.body->addComponent<game::Estático>(); });
        rig.frames(2);
        e.fov->SetAngle(true);
    }
};

TEST_F(Sight, MeleeKindsCastSevenStepsAndShootersTwentyFive) {
    place({3, 0});
    EXPECT_EQ(e.fov->RayCount(), 7);
    EnemyObjects archer = rig.enemy({-10, 0}, EnemyKind::ParabolaA);
    EXPECT_EQ(archer.fov->RayCount(), 25);
}

TEST_F(Sight, AShownPlayerInTheFanIsSeenThroughAWallAndInReachWhenClose) {
    place({4, 0});
    rig.wall(2);
    rig.frames(1);
    EXPECT_TRUE(e.enemy->playerInSight);
    EXPECT_FALSE(e.enemy->playerToHit);
    // At 4 the player is in view but beyond reach; 1.5 brings it within reach, on the near side of
    // the wall at 2.
    p->rb->setPosition({1.5f, 0.705f});
    rig.frames(1);
    EXPECT_TRUE(e.enemy->playerToHit);
}

TEST_F(Sight, AHiddenPlayerRightInFrontIsNeitherSeenNorInReach) {
    place({1, 0});
    rig.frames(1);
    ASSERT_TRUE(e.enemy->playerToHit);
    p->stealth->SetCanBeSeen(false);
    rig.frames(1);
    EXPECT_FALSE(e.enemy->playerInSight);
    EXPECT_FALSE(e.enemy->playerToHit);
}

TEST_F(Sight, ReachFartherThanViewCountsOnlyWithinView) {
    place({5, 0});
    // At 5 the player is inside the reach of 10 but outside the view of 3, and the view limits
    // both flags.
    e.fov->hitDistance = 10;
    e.fov->viewDistance = 3;
    rig.frames(1);
    EXPECT_FALSE(e.enemy->playerInSight);
    EXPECT_FALSE(e.enemy->playerToHit);
}

TEST_F(Sight, TheFanSpansFromTheStartingAngleDownByItsWidth) {
    place({-20, 0});
    e.fov->fov = 40; // 20 degrees down to -20
    GameObject& target = rig.engine.createObject("Target");
    target.setLayer(test::shippedLayers().playerShown);
    // In seven steps across 40 degrees a step is about 5.7 degrees, or 0.399 units at distance 4,
    // just under the box's 0.4.
    target.addComponent<engine::BoxCollider2D>().size = {0.4f, 0.4f}; // wider than the gaps at 4
    const Vec2 origin(e.body->transform().position());
    // The box reaches less than 4 degrees to either side at this distance, so at 25 it stays
    // wholly outside the 20 degree edge.
    for (auto [angle, seen] : {std::pair{-19.f, true}, {19.f, true}, {-25.f, false}, {25.f, false}}) {
        target.transform().setPosition(origin + 4.f * game::FieldOfView::GetVectorFromAngle(angle));
        rig.frames(1);
        EXPECT_EQ(e.enemy->playerInSight, seen) << angle;
    }
}

TEST_F(Sight, ALedgeAheadTurnsOnlyAnEnemyToldToTurnThere) {
    // The place helper is not used here: its floor, 60 wide round the origin, would carry on past
    // the ledge.
    rig.floor({-4.5f, 0}, 10); // ends at x = 0.5
    e = rig.enemy({0, 0}, EnemyKind::MinionA,
                  [](EnemyObjects& o) { o.body->addComponent<game::Estático>(); });
    rig.frames(2);
    e.fov->SetAngle(true);
    rig.frames(1);
    EXPECT_FALSE(e.enemy->needToTurn);
    e.enemy->need2TurnWNoGround = true;
    rig.frames(1);
    EXPECT_TRUE(e.enemy->needToTurn);
    // Facing left there is floor ahead, so the flag falls again; it is worked out anew as frames
    // run, not latched.
    e.fov->SetAngle(false);
    rig.frames(1);
    EXPECT_FALSE(e.enemy->needToTurn);
}

} // namespace

namespace {

TEST(Enemy, AHordeEnemyWithoutItsOwnPlayerFacesAwayFromThePlayerHubsLevelOrLeft) {
    EnemyRig rig;
    rig.floor({0, 0});
    rig.spawn({3, 0});
    // With the player at 3, an enemy at 3 is level and takes the right, one at 6 faces right and
    // one at 0 faces left.
    auto level = rig.enemy({3, 0}, EnemyKind::MinionA, [](EnemyObjects& o) { o.enemy->hordeMode = true; });
    EXPECT_TRUE(level.enemy->facingSide);
    auto right = rig.enemy({6, 0}, EnemyKind::MinionA, [](EnemyObjects& o) { o.enemy->hordeMode = true; });
    EXPECT_TRUE(right.enemy->facingSide);
    auto left = rig.enemy({0, 0}, EnemyKind::MinionA, [](EnemyObjects& o) { o.enemy->hordeMode = true; });
    EXPECT_FALSE(left.enemy->facingSide);
}

TEST(Enemy, AnEnemyWithoutItsCompanionsSaysSoOnceAndSkipsWhatNeedsThem) {
    EnemyRig rig;
    rig.floor({0, 0});
    engine::LogCapture log;
    // The batch holds back the components' creation calls until all of them are attached and the
    // driver's type is set, so their checks see the finished object.
    rig.engine.beginBatch();
    GameObject& bare = rig.engine.createObject("Bare");
    bare.addComponent<engine::Rigidbody2D>();
    bare.addComponent<engine::BoxCollider2D>();
    auto& hub = bare.addComponent<game::Patrulla>();
    auto& driver = bare.addComponent<game::Proyectile>();
    driver.type = game::ProyectileType::RangedB;
    rig.engine.endBatch();
    // A second of frames and the two calls below must add no more error lines: the exact list
    // further down would fail on a repeat.
    rig.seconds(1);
    hub.TakeHit(1, {0, 0, 0});
    hub.ResetPos();
    std::vector<std::string> errors;
    for (const auto& l : log.lines())
        if (l.kind == engine::LogKind::Error) errors.push_back(l.text);
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "Enemy 'Bare' lacks data EnemyMovement EnemyAttacks EnemyLife fieldOfView 'EnemyAnimator' "
                  "child; what needs it is skipped",
                  "Proyectile on 'Bare' finds no EnemyAttacks; it never attacks",
                  "Proyectile on 'Bare' needs a WatchPoint; it never attacks"}));
}

} // namespace
