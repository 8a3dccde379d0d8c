// Attacks with their timings, projectiles and throws, life, death and revival.
#include "game/enemies/enemies_manager.h"
#include "game/enemies/melees.h"
#include "game/enemies/parabolic.h"
#include "game/enemies/proyectile.h"
#include "tests/game/enemies/enemy_rig.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;
using game::EnemyKind;
using test::EnemyObjects;
using test::EnemyRig;

namespace {

// The objects named "Hitbox" under the enemy, and every one at the root.
std::vector<GameObject*> hitboxesUnder(const GameObject& parent) {
    // Matches direct children by name, the name hitboxTemplate gives its object. Whether a box is
    // active is not checked.
    std::vector<GameObject*> out;
    for (GameObject* c : parent.children())
        if (c->name == "Hitbox") out.push_back(c);
    return out;
}

struct Combat : testing::Test {
    EnemyRig rig;
    test::PlayerObjects* p = nullptr;
    EnemyObjects e;

    // A standing enemy of `kind` with its driver, the player `gap` units to its right.
    void place(EnemyKind kind, float gap, std::function<void(EnemyObjects&)> driver) {
        rig.floor({0, 0}, 80);
        p = &rig.spawn({gap, 0});
        p->life->immunityTime = 0.05f;
        p->life->maxHp = 99;
        // As in the player template: whatever reaches the body reaches the hurt box too.
        p->hurtbox->getComponent<engine::BoxCollider2D>()->size = {0.9f, 1.5f};
        e = rig.enemy({0, 0}, kind, [driver](EnemyObjects& o) {
            o.body->addComponent<game::Estático>();
            driver(o);
        });
        rig.frames(2);
        // Written after the first two frames so that these numbers stand over any that start-up
        // put there: enemyData gives a view of 6 and a hit distance of 2, too short for the gaps
        // of 5 and 6 used below.
        e.fov->fov = 30;
        e.fov->viewDistance = 10;
        e.fov->hitDistance = 8;
        e.fov->SetAngle(true);
        e.enemy->SetFacingSide(true);
    }
    // Frames until the attack starts; false if it never does.
    bool untilAttacking() {
        // The flag is tested before each frame, so the loop stops on the frame where the attack
        // begins, and the waits in the tests count from there. The 120 frames are two seconds at
        // the rig's 60 a second.
        for (int i = 0; i < 120 && !e.enemy->isAttacking; ++i)
            rig.frames(1);
        return e.enemy->isAttacking;
    }
};

TEST_F(Combat, AComboLancerStrikesThreeTimesOneUnitAheadThenCoolsDown) {
    place(EnemyKind::LanzaA, 1.5f, [](EnemyObjects& o) { o.body->addComponent<game::Melees>(); });
    ASSERT_TRUE(untilAttacking());
    rig.seconds(0.55f); // wind-up 0.3 and the first swing's 0.3, give or take a frame
    EXPECT_TRUE(hitboxesUnder(*e.body).empty());
    rig.seconds(0.07f);
    auto first = hitboxesUnder(*e.body);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0]->transform().position().x, 1, 1e-3f);
    EXPECT_EQ(first[0]->transform().localScale(), engine::Vec3(2, 1, 1));
    rig.seconds(0.31f);
    EXPECT_EQ(hitboxesUnder(*e.body).size(), 2u);
    // Counted from the start of the attack, the boxes are due at 0.6, 0.9 and 1.2 s and each lives
    // 0.5 s. The clock now reaches 1.25 s, so the second and third are out and the first ended at
    // 1.1. After one more second the third, which ends near 1.7, is gone too.
    rig.seconds(0.31f);
    EXPECT_EQ(hitboxesUnder(*e.body).size(), 2u) << "the first lived 0.5 s";
    EXPECT_TRUE(e.attacks->coolingDown);
    rig.seconds(1.0f);
    EXPECT_TRUE(hitboxesUnder(*e.body).empty());
}

TEST_F(Combat, ALanzaBWindsUpAndCoolsDownWithoutAHitbox) {
    place(EnemyKind::LanzaB, 1.5f, [](EnemyObjects& o) { o.body->addComponent<game::Melees>(); });
    ASSERT_TRUE(untilAttacking());
    rig.seconds(0.5f);
    EXPECT_TRUE(e.attacks->coolingDown);
    EXPECT_TRUE(hitboxesUnder(*e.body).empty());
}

TEST_F(Combat, AMinionBStrikeIsOwnedAndGoneHalfASecondLater) {
    place(EnemyKind::MinionB, 5.f, [](EnemyObjects& o) { o.body->addComponent<game::Melees>(); });
    ASSERT_TRUE(untilAttacking());
    // 19 frames are about 0.317 s, just past the wind-up of 0.3. The 31 frames run further down
    // reach 0.83 s, beyond the end of a box that lives half a second.
    rig.seconds(0.32f);
    auto strike = hitboxesUnder(*e.body);
    ASSERT_EQ(strike.size(), 1u);
    EXPECT_EQ(strike[0]->getComponent<game::Hitbox>()->enemy.get(), e.enemy);
    rig.seconds(0.52f);
    EXPECT_TRUE(hitboxesUnder(*e.body).empty());
}

TEST_F(Combat, AShotWaitsUnplacedForAFifthOfASecondThenFliesAtThePlayer) {
    place(EnemyKind::RangedA, 6, [](EnemyObjects& o) { o.body->addComponent<game::Proyectile>(); });
    ASSERT_TRUE(untilAttacking());
    rig.seconds(0.4f); // wind-up 0.3, then 0.1 of the 0.2 before the shot is placed
    // Held as a Ref because the shot is destroyed before the last check, and a Ref to a destroyed
    // object tests false.
    engine::Ref<GameObject> shot = e.attacks->proyectile;
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->activeSelf()) << "it touches nothing before it is placed";
    EXPECT_EQ(shot->layer(), test::shippedLayers().proyectile);
    rig.seconds(0.12f);
    EXPECT_TRUE(shot->activeSelf());
    EXPECT_GT(shot->transform().position().x, 0.f);
    // Read just before the flight, so the check counts only what that half second costs. At 15
    // units a second the shot covers 7.5 units in it, more than the gap of 6.
    const int hpBefore = p->life->hp;
    rig.seconds(0.5f);
    EXPECT_EQ(p->life->hp, hpBefore - 1);
    EXPECT_FALSE(shot) << "spent on the player";
}

TEST_F(Combat, AShooterFiringTwiceBeforeTheFirstLandsKeepsBothShotsApart) {
    place(EnemyKind::RangedA, 9.5f, [](EnemyObjects& o) { o.body->addComponent<game::Proyectile>(); });
    // The player stands 9.5 units away, beyond the hit distance of 8 that place() sets.
    e.fov->hitDistance = 10;
    auto quick = std::make_shared<game::EnemyData>(*e.enemy->data);
    quick->cooldownTime = 0.1f;
    e.enemy->data.value = quick;
    e.enemy->proyectileLifeTime = 0.3f;
    ASSERT_TRUE(untilAttacking());
    rig.seconds(0.55f);
    // Has to be saved now: attacks->proyectile refers to the second shot once that one is made.
    engine::Ref<GameObject> first = e.attacks->proyectile;
    ASSERT_TRUE(first && first->activeSelf());
    // About 0.45 s after it was placed, the first shot has gone some 6.75 units at 15 a second,
    // short of the 9.5 to the player, so it cannot have been spent yet.
    rig.seconds(0.4f); // the second shot is placed while the first still flies
    engine::Ref<GameObject> second = e.attacks->proyectile;
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), first.get());
    EXPECT_TRUE(first) << "the first is not taken for the second";
    e.body->setActive(false); // the shooter leaves: no shot flies for ever
    rig.seconds(1.5f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(Combat, AThrowLeavesAfterNinetyTwoHundredthsAlongThePulledBackAim) {
    place(EnemyKind::ParabolaA, 5, [](EnemyObjects& o) {
        auto& aim = o.body->addComponent<game::Parabolic>();
        GameObject& pointer = o.body->engine().createObject("Pointer", o.body);
        // Two units to the left of the body. The aim runs from the pointer to the thrower, so it
        // points right, and a pull of 2 gives the launch speed of 10 checked at the end.
        pointer.transform().setLocalPosition({-2, 0, 0});
        GameObject& origin = o.body->engine().createObject("Origin", o.body);
        aim.pointer = &pointer;
        aim.origin = &origin;
        auto& driver = o.body->addComponent<game::Proyectile>();
        driver.type = game::ProyectileType::ParabolaA;
    });
    ASSERT_TRUE(untilAttacking());
    // 84 frames make 1.4 s, 0.02 short of the 0.5 wind-up plus the 0.92 delay. The two frames run
    // next reach 1.433 s, past the moment the stone leaves.
    rig.seconds(0.5f + 0.9f);
    engine::Ref<GameObject> stone = e.attacks->proyectile;
    ASSERT_TRUE(stone);
    EXPECT_FALSE(stone->activeSelf());
    rig.seconds(0.04f);
    ASSERT_TRUE(stone->activeSelf());
    const Vec2 v = stone->getComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, 10, 0.1f);
    EXPECT_LT(std::fabs(v.y), 0.5f);
}

TEST(Parabolic, ThePointerPullsBackTheAimAndThePreviewDotsFollowTheArc) {
    EnemyRig rig;
    GameObject& thrower = rig.engine.createObject("Thrower");
    thrower.transform().setPosition(Vec2(1, 1));
    GameObject& pointer = rig.engine.createObject("Pointer");
    pointer.transform().setPosition(Vec2(-1, 1));
    GameObject& origin = rig.engine.createObject("Origin", &thrower);
    rig.engine.beginBatch();
    auto& aim = thrower.addComponent<game::Parabolic>();
    aim.pointer = &pointer;
    aim.origin = &origin;
    aim.point = rig.picture;
    aim.numberOfPoints = 5;
    aim.spaceBetweenPoints = 0.1f;
    rig.engine.endBatch();
    EXPECT_FLOAT_EQ(aim.GetLaunchForce(), 10);
    EXPECT_NEAR(aim.GetDirection().x, 1, 1e-5f);
    // The second call has to move the dots already there: the thrower ends with its origin and
    // five dots, six children.
    aim.ShowThrow();
    aim.ShowThrow();
    ASSERT_EQ(aim.points->size(), 5u);
    EXPECT_EQ(thrower.children().size(), 1u + 5u) << "one preview, not two";
    for (int i = 0; i < 5; ++i) {
        // Dot i marks where the stone would be after 0.1 * i seconds. For i = 4, t is 0.4, so x is
        // 1 + 4 = 5 and y is 1 - 0.785 = 0.215.
        const float t = 0.1f * static_cast<float>(i);
        const Vec2 at((*aim.points)[i]->transform().position());
        EXPECT_NEAR(at.x, 1 + 10 * t, 1e-4f);
        EXPECT_NEAR(at.y, 1 - 0.5f * 9.81f * t * t, 1e-4f);
    }

    // With the pointer on the thrower the aim has no length, so force and direction must come out
    // as exactly zero. The marker is turned to 45 first so that a reset to 0 would show.
    pointer.transform().setPosition(Vec2(1, 1));
    origin.transform().setRotation(45);
    aim.ShowThrow();
    EXPECT_EQ(aim.GetLaunchForce(), 0);
    EXPECT_EQ(aim.direction, Vec2(0, 0));
    EXPECT_FLOAT_EQ(origin.transform().rotation(), 45) << "a zero aim keeps the marker as it was";
    EXPECT_NEAR((*aim.points)[4]->transform().position().x, 1, 1e-5f);
}

struct SlopeCase {
    const char* name;
    Vec2 point;
    float degrees;
};

class Slope : public testing::TestWithParam<SlopeCase> {};

TEST_P(Slope, IsTheDirectionToThePointInDegrees) {
    EnemyRig rig;
    // buildEnemy lifts the body half its height plus 0.005 above the feet. Starting that much
    // below zero puts its middle on the origin, so a table point is also the direction to it.
    auto e = rig.enemy({0, -EnemyRig::height / 2 - 0.005f}, EnemyKind::RangedA);
    EXPECT_NEAR(e.attacks->PendienteRecta(GetParam().point), GetParam().degrees, 1e-3f);
}

// Angles run counter-clockwise from the right and stay from 0 to below 360, so straight down is
// 270, not -90. The enemy's own point has no direction and gives 0.
INSTANTIATE_TEST_SUITE_P(EnemyAttacks, Slope,
                         testing::Values(SlopeCase{"Right", {3, 0}, 0}, SlopeCase{"Above", {0, 2}, 90},
                                         SlopeCase{"Left", {-1, 0}, 180}, SlopeCase{"Below", {0, -5}, 270},
                                         SlopeCase{"UpRight", {1, 1}, 45}, SlopeCase{"UpLeft", {-1, 1}, 135},
                                         SlopeCase{"DownLeft", {-1, -1}, 225},
                                         SlopeCase{"DownRight", {1, -1}, 315},
                                         SlopeCase{"OwnPoint", {0, 0}, 0}),
                         [](const testing::TestParamInfo<SlopeCase>& c) {
                             return std::string(c.param.name);
                         });

// ---- life --------------------------------------------------------------------------------------

struct Life : testing::Test {
    EnemyRig rig;
    EnemyObjects e;
    void SetUp() override {
        rig.floor({0, 0});
        e = rig.enemy({0, 0}, EnemyKind::MinionA);
        rig.frames(2);
    }
};

TEST_F(Life, AHitStunsForHalfASecondAndMakesImmuneForTwo) {
    e.life->TakeDamage(1, {-1, 0, 0});
    EXPECT_EQ(e.life->hp, 2);
    EXPECT_TRUE(e.life->isStunned);
    e.life->TakeDamage(1, {-1, 0, 0});
    EXPECT_EQ(e.life->hp, 2) << "immune";
    rig.seconds(0.3f);
    // The first stun would end at 0.5 s, but this one, begun at 0.3, runs to 0.8: still stunned at
    // 0.7, free at 0.85. Immunity keeps counting from the first hit, so it holds at 1.95 s and is
    // over at 2.05.
    e.life->SetIsStunned(true); // a second stun restarts the time
    rig.seconds(0.4f);
    EXPECT_TRUE(e.life->isStunned);
    rig.seconds(0.15f);
    EXPECT_FALSE(e.life->isStunned);
    rig.seconds(1.1f);
    EXPECT_TRUE(e.life->isImmune);
    rig.seconds(0.1f);
    EXPECT_FALSE(e.life->isImmune);
    EXPECT_EQ(e.sprite->color, (engine::Color{1, 1, 1, 1})) << "the blink ends white";
}

TEST_F(Life, AnEnemySwitchedOffWhileImmuneAndStunnedComesBackNeither) {
    e.life->TakeDamage(1, {-1, 0, 0});
    // No frame runs between the hit and the checks, so no timer can have ended the two states: the
    // switch itself must clear them.
    e.body->setActive(false);
    e.body->setActive(true);
    EXPECT_FALSE(e.life->isImmune);
    EXPECT_FALSE(e.life->isStunned);
    e.life->TakeDamage(1, {-1, 0, 0});
    EXPECT_EQ(e.life->hp, 1);
}

TEST_F(Life, TheKillingBlowDeactivatesHalfASecondLaterAndTheManagerRevivesAtFullHealth) {
    int deaths = 0;
    bool activeWhenTold = true;
    // The handler notes whether the body is active at the moment it is called, because listeners
    // are to hear of the death after the deactivation.
    e.enemy->OnDie_Event.add([&](game::Enemy* who) {
        ++deaths;
        activeWhenTold = who->gameObject().activeSelf();
    });
    e.rb->setPosition({2, EnemyRig::height / 2 + 0.005f});
    // Five damage on 3 hit points stops at 0. The hit that follows finds the enemy already dying
    // and must not start a second death, so deaths ends at 1.
    e.life->TakeDamage(5, {-1, 0, 0});
    EXPECT_EQ(e.life->hp, 0);
    e.life->TakeDamage(1, {-1, 0, 0});
    rig.seconds(0.45f);
    EXPECT_TRUE(e.body->activeSelf());
    EXPECT_EQ(deaths, 0);
    rig.seconds(0.1f);
    EXPECT_FALSE(e.body->activeSelf());
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(activeWhenTold);
    rig.seconds(1);
    EXPECT_EQ(deaths, 1);

    auto& manager = rig.engine.createObject("Manager").addComponent<game::EnemiesManager>();
    manager.allEnemiesInLevel = {e.enemy};
    manager.ReviveEnemies();
    EXPECT_TRUE(e.body->activeSelf());
    EXPECT_EQ(e.life->hp, 3);
    EXPECT_NEAR(e.body->transform().position().x, 0, 1e-4f);
    EXPECT_TRUE(manager.resetFlag);
}

TEST_F(Life, KillOnAnImmuneEnemyChangesNothing) {
    e.life->TakeDamage(1, {-1, 0, 0});
    // Kill respects immunity, so the 2 left by the hit stay. Healing by 10 then stops at the
    // maximum of 3.
    e.enemy->Kill();
    EXPECT_EQ(e.life->hp, 2);
    e.life->RecoverHP(10);
    EXPECT_EQ(e.life->hp, 3);
}

} // namespace
