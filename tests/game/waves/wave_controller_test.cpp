/*
 * Runs the wave controller against real enemies on a flat floor and checks when it spawns, when it
 * waits and when it counts a goal as met. A test hands it a WaveData through SpawnEnemies, lets
 * time pass and reads the list of living enemies, the kill count, the ongoing flag, the arrow and
 * the log. Goals are either a number of kills or a stretch of time, and both start counting after
 * an initial delay. Most checks fall a little before and a little after the moment when something
 * is due.
 */
#include "engine/core/log.h"
#include "game/player/player.h"
#include "game/waves/wave_controller.h"
#include "tests/game/enemies/enemy_rig.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;
using game::EnemyType;
using game::SurvivalGoal;
using game::WaveBit;
using game::WaveController;
using game::WaveData;

namespace {

// An enemy of three hit points that stands where it is made, as the wave templates make theirs.
const engine::TemplateRef& standingEnemy() {
    // Built on first use and then shared by the tests.
    static const engine::TemplateRef t = test::templateOf("standing", R"({"name": "Spawned", "layer": 12,
        "components": [{"type": "Rigidbody2D", "fixedRotation": true}, {"type": "BoxCollider2D", "size": [0.8, 2.2]},
                       {"type": "Enemy"}, {"type": "EnemyMovement"}, {"type": "EnemyAttacks"},
                       {"type": "EnemyLife", "maxHp": 3}],
        "children": [{"name": "EnemyAnimator", "components": [{"type": "SpriteRenderer"}]}]})");
    return t;
}

class Waves : public testing::Test {
  protected:
    test::EnemyRig rig;
    WaveController* waves = nullptr;
    GameObject* arrow = nullptr;
    engine::LogCapture log;

    Waves() {
        rig.floor({0, 0}, 60);
        // The controller's arrow, spawn points and enemy template are filled in within one batch,
        // before the first frame runs.
        rig.engine.beginBatch();
        waves = &rig.engine.createObject("Waves").addComponent<WaveController>();
        arrow = &rig.engine.createObject("GoArrow");
        arrow->setActive(false);
        waves->goArrow = arrow;
        // Spawn point 0 is on the left at -6 and point 1 on the right at 6, so an enemy's x tells
        // which one it used.
        for (float x : {-6.f, 6.f}) {
            GameObject& point = rig.engine.createObject("Spawn");
            point.transform().setPosition(Vec2(x, 1.2f));
            waves->spawnPoints.emplace_back(&point);
        }
        waves->enemyItems.push_back({"MinionA", EnemyType::MinionA, standingEnemy()});
        rig.engine.endBatch();
        rig.frames(1);
    }

    // Wraps the data the way a loaded record would hold it. The values in the tests stand in this
    // order: start delay, most enemies alive at once, goal, kills needed, duration in seconds,
    // list of entries.
    static engine::RecordRef<WaveData> wave(WaveData d) {
        engine::RecordRef<WaveData> r;
        r.name = "test";
        r.value = std::make_shared<WaveData>(std::move(d));
        return r;
    }
    // The pause is in seconds and separates this entry from the next one; it does not hold back
    // the entry itself.
    static WaveBit minion(float pause, int point = 0) { return {EnemyType::MinionA, pause, point}; }
    int alive() const { return static_cast<int>(waves->spawnedEnemies.size()); }
    // The kill is counted only when the death routine gets to it, so tests wait 0.6 s before they
    // read the result.
    void kill(std::size_t i) { waves->spawnedEnemies[i]->Kill(); }
    void seconds(float s) { rig.seconds(s); }
};

} // namespace

// The list has a single entry but three kills are needed, so it has to start over twice. The last
// two seconds show that it stops repeating once the goal is met.
TEST_F(Waves, TheListRepeatsUntilEnoughKills) {
    waves->SpawnEnemies(wave({0, 1, SurvivalGoal::NumberOfEnemies, 3, 5, {minion(0.5f)}}));
    for (int death = 1; death <= 3; ++death) {
        rig.frames(3); // made, then started
        ASSERT_EQ(alive(), 1) << "before death " << death;
        kill(0);
        seconds(0.6f); // the die routine raises the death 0.5 s after the blow
        EXPECT_EQ(waves->enemiesKilled, death);
    }
    EXPECT_FALSE(waves->ongoingWave);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(log.contains("Enemy kills reached!"));
    seconds(2);
    EXPECT_EQ(alive(), 0); // nothing more comes
}

// The first enemy comes at once and the second after its pause of 1 s, checked at about 0.93 s and
// 1.13 s. The third would follow a second later but the cap of 2 holds it.
TEST_F(Waves, TheCapHoldsTheNextEntryBackUntilOneDies) {
    waves->SpawnEnemies(
        wave({0, 2, SurvivalGoal::NumberOfEnemies, 9, 5, {minion(1), minion(1, 1), minion(1)}}));
    rig.frames(2);
    EXPECT_EQ(alive(), 1);
    seconds(0.9f);
    EXPECT_EQ(alive(), 1);
    seconds(0.2f); // B one second after A
    EXPECT_EQ(alive(), 2);
    EXPECT_NEAR(waves->spawnedEnemies[1]->transform().position().x, 6, 0.1f);
    seconds(3);
    EXPECT_EQ(alive(), 2); // the third waits for room
    kill(0);
    seconds(0.6f);
    // Still two, but not the same two: one has died and the waiting third has taken its place,
    // which the kill count of 1 confirms.
    EXPECT_EQ(alive(), 2);
    EXPECT_EQ(waves->enemiesKilled, 1);
}

// A delay of 1 s and a duration of 3 s put the goal at 4 s, checked at 3.9 s and 4.1 s. The kills
// field is set to 1 but plays no part in a time goal.
TEST_F(Waves, ATimeGoalIsMetAfterTheDelayAndTheDurationAndRemovesTheLiving) {
    waves->SpawnEnemies(wave({1, 1, SurvivalGoal::Time, 1, 3, {minion(0.2f)}}));
    seconds(3.9f);
    EXPECT_TRUE(waves->ongoingWave);
    EXPECT_EQ(alive(), 1);
    seconds(0.2f);
    EXPECT_FALSE(waves->ongoingWave);
    EXPECT_EQ(alive(), 0);
    EXPECT_EQ(waves->enemiesKilled, 0); // removed, not killed
    EXPECT_TRUE(log.contains("Time reached!"));
}

// With no entries there is nothing to spawn or wait for, so the clock must run independently of
// the list.
TEST_F(Waves, AnEmptyListStillMeetsATimeGoal) {
    waves->SpawnEnemies(wave({0, 1, SurvivalGoal::Time, 1, 1, {}}));
    seconds(1.1f);
    EXPECT_FALSE(waves->ongoingWave);
    EXPECT_TRUE(arrow->activeSelf());
}

// Zero kills are reached from the outset, yet the goal is held until the delay of 0.5 s is over.
// It is then judged before the first entry is made, so no enemy appears.
TEST_F(Waves, NoKillsNeededMeansDoneAfterTheDelayBeforeAnySpawn) {
    waves->SpawnEnemies(wave({0.5f, 1, SurvivalGoal::NumberOfEnemies, 0, 5, {minion(1)}}));
    seconds(0.4f);
    EXPECT_TRUE(waves->ongoingWave);
    seconds(0.2f);
    EXPECT_FALSE(waves->ongoingWave);
    EXPECT_EQ(alive(), 0);
}

// The first run would end at 0.5 + 3 = 3.5 s. The revival at 2 s moves the end to about 5.5 s, so
// the wave is still on at 5.3 s and over at 5.7 s.
TEST_F(Waves, ARevivalRestartsTheRunAndItsClockFromZero) {
    waves->SpawnEnemies(wave({0.5f, 1, SurvivalGoal::Time, 1, 3, {minion(5)}}));
    seconds(2);
    game::Player::OnRevive_Event.raise();
    rig.frames(1);
    EXPECT_EQ(alive(), 0); // cleared, and the new run waits out its delay
    seconds(3.3f);         // the old clock would have met the goal by now
    EXPECT_TRUE(waves->ongoingWave);
    seconds(0.4f);
    EXPECT_FALSE(waves->ongoingWave);
    game::Player::OnRevive_Event.raise(); // after the goal nothing restarts
    seconds(1);
    EXPECT_EQ(alive(), 0);
}

// The first entry has no template and the second names a spawn point beyond the two that exist.
// The third appears within 3 frames (0.05 s), so the 0.1 s pauses of skipped entries are not
// waited out. Skipped entries don't count as kills either, so the wave goes on.
TEST_F(Waves, ABitWithoutATemplateOrASpawnPointIsSkippedWithAMessage) {
    waves->SpawnEnemies(wave({0,
                              2,
                              SurvivalGoal::NumberOfEnemies,
                              1,
                              5,
                              {{EnemyType::ShieldA, 0.1f, 0}, minion(0.1f, 7), minion(0.1f, 1)}}));
    rig.frames(3);
    EXPECT_TRUE(log.contains("Waves: WaveController: no template for ShieldA; skipping it"));
    EXPECT_TRUE(log.contains("Waves: WaveController: no spawn point 7; skipping it"));
    ASSERT_EQ(alive(), 1);
    EXPECT_NEAR(waves->spawnedEnemies[0]->transform().position().x, 6, 0.1f);
    EXPECT_TRUE(waves->ongoingWave);
}

// The only entry is skipped and its pause is 0, so repeating the list gives nothing to wait for.
// The controller must still let frames pass between rounds, or this test would never return.
TEST_F(Waves, AListOfOnlyBrokenBitsDoesNotHangAndATimeGoalComes) {
    waves->SpawnEnemies(wave({0, 1, SurvivalGoal::Time, 1, 1, {{EnemyType::ShieldA, 0, 0}}}));
    seconds(1.1f);
    EXPECT_FALSE(waves->ongoingWave);
}

// The reference holds no record. Counting the goal as met keeps anything that waits for it from
// waiting forever.
TEST_F(Waves, WithoutDataNothingSpawnsAndTheGoalCountsAsMet) {
    waves->SpawnEnemies({});
    rig.frames(2);
    EXPECT_TRUE(log.contains("WaveController needs a WaveData"));
    EXPECT_TRUE(waves->GoalIsReached());
    EXPECT_EQ(alive(), 0);
}
