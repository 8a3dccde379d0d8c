// The flow controller and the enemies of its rooms: a stealth room's patrol that sees the player, the
// death that follows and the reset of the room's enemies.
#include "game/enemies/melees.h"
#include "tests/game/enemies/enemy_rig.h"
#include "tests/game/flow/level_rig.h"

#include <gtest/gtest.h>

using game::EnemyKind;
using test::EnemyObjects;

namespace {

struct StealthRoom : testing::Test {
    test::LevelRig rig{2};
    EnemyObjects guard;

    void SetUp() override {
        rig.flow->rooms[0]->roomType = game::RoomType::Stealth;
        // LevelRig puts a plain enemy object in each room; it goes so that the guard is the only
        // one the room holds and resets.
        rig.flow->rooms[0]->ClearContainedEnemies();
        guard =
            test::buildEnemy<game::Patrulla>(rig.engine, "Guard", {8, 0}, EnemyKind::MinionB,
                                             [](EnemyObjects& o) { o.body->addComponent<game::Melees>(); });
        static_cast<game::Patrulla*>(guard.enemy)->patrolRadius = 2;
        guard.fov->hitDistance = 1.2f; // within its body strike's reach
        rig.flow->rooms[0]->AddContainedEnemy(*guard.body);
    }
};

TEST_F(StealthRoom, APatrolThatSeesThePlayerKillsItAndTheRespawnPutsTheGuardBackAtItsPost) {
    int deaths = 0;
    rig.frames(1);
    rig.p.player->OnDie_Event.add([&] { ++deaths; });
    // At most 600 frames, ten seconds at 60 a second. The loop stops at the first death, so the
    // checks below see the guard where it struck, before the reset moves it.
    for (int i = 0; i < 600 && deaths == 0; ++i)
        rig.frames(1);
    ASSERT_EQ(deaths, 1) << "seen, chased and struck with the one hit point of a stealth room";
    EXPECT_TRUE(game::FieldOfView::drawFans) << "view fans show in stealth rooms";
    // Without this the position check after the respawn would also pass for a guard that had never
    // left x 8.
    EXPECT_NE(guard.body->transform().position().x, 8.f);
    // 72 frames: the rig's fadeTime is 0.5, so dark and back takes about a second and leaves a
    // little to spare.
    rig.seconds(1.2f); // the fade to dark and back
    EXPECT_EQ(rig.p.life->hp, 1);
    EXPECT_NEAR(rig.p.body->transform().position().x, 2, 0.1f);
    EXPECT_EQ(guard.life->hp, guard.life->maxHp);
    const float x = guard.body->transform().position().x;
    // The post is x 8 and patrolRadius is 2, so the first leg runs from 8 to 10.
    EXPECT_TRUE(x >= 8 && x <= 10) << x << ": back at its post, walking its first leg";
    EXPECT_FALSE(static_cast<game::Patrulla*>(guard.enemy)->onPursuit);
}

TEST_F(StealthRoom, AHiddenPlayerIsLeftAlone) {
    rig.frames(1);
    rig.p.stealth->SetCanBeSeen(false);
    rig.seconds(6);
    EXPECT_EQ(rig.p.life->hp, 1);
    EXPECT_FALSE(static_cast<game::Patrulla*>(guard.enemy)->onPursuit);
}

TEST(FlowEnemies, AFallDoesNotResetTheEnemies) {
    test::LevelRig rig{1};
    rig.flow->rooms[0]->ClearContainedEnemies();
    EnemyObjects e = test::buildEnemy(rig.engine, "Post", {12, 0}, EnemyKind::EscudoA);
    rig.flow->rooms[0]->AddContainedEnemy(*e.body);
    rig.frames(2);
    // One hit point of three: a reset to full health would show as 3.
    e.life->maxHp = 3;
    e.life->hp = 1;
    // The rig's LowerLimit stands at y -10, so y -12 counts as a fall.
    rig.p.rb->setPosition({2, -12});
    rig.seconds(1.5f);
    EXPECT_EQ(e.life->hp, 1);
    // drawFans is static and outlives a rig, so a value left by a stealth room would show here.
    EXPECT_FALSE(game::FieldOfView::drawFans);
}

} // namespace
