// The assists as the player's body and life feel them: forgiving jumps and no damage.
#include "engine/prefs/prefs.h"
#include "game/persistence/assists.h"
#include "game/player/player_life.h"
#include "player_rig.h"

#include <gtest/gtest.h>

namespace {

// A player rig whose assists are already stored when the test spawns its player.
struct AssistedRig : test::PlayerRig {
    explicit AssistedRig(game::Assists assists) {
        // The preferences are added first so that Store has a place to put the assists. They are
        // kept in memory, so no file carries them from one test to the next.
        engine.addSystem(std::make_unique<engine::Prefs>("", engine::Prefs::Access::Memory));
        game::Assists::Store(assists);
    }
    // The threshold of 5 upward tells a jump from standing, walking or falling.
    bool rising() const { return p.rb->velocity().y > 5; }
};

struct JumpCase {
    const char* name;
    bool forgiving;
    int stepsOff; // physics steps (0.02 s each) between leaving the edge, or pressing, and the ground
    bool jumps;
};

game::Assists forgivingIf(bool on) {
    game::Assists a;
    a.forgivingJumps = on;
    return a;
}

} // namespace

class LateJump : public ::testing::TestWithParam<JumpCase> {};

// Walking off an edge, then jumping that many steps later.
TEST_P(LateJump, AfterWalkingOffAnEdge) {
    AssistedRig rig(forgivingIf(GetParam().forgiving));
    rig.floor({0, 0}, 4);
    auto& p = rig.spawn({1.6f, 0});
    rig.frames(3);
    ASSERT_TRUE(p.movement->GetIsGrounded());
    p.movement->Move(true);
    int steps = 0;
    // Steps until the ground is lost. The limit of 200 keeps a player that never leaves the floor
    // from hanging the test.
    while (p.movement->GetIsGrounded() && steps++ < 200)
        rig.step();
    // At 0.02 s a step, 3 steps are 0.06 s, inside the forgiven tenth of a second, and 8 steps are
    // 0.16 s, outside it.
    for (int i = 0; i < GetParam().stepsOff; ++i)
        rig.step();
    p.movement->Jump();
    // Read with no step in between: a late jump that is granted sets the upward speed at once.
    EXPECT_EQ(rig.rising(), GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Jumps, LateJump,
                         ::testing::Values(JumpCase{"PlainAtOnce", false, 0, false},
                                           JumpCase{"ForgivingWithinATenth", true, 3, true},
                                           JumpCase{"ForgivingTooLate", true, 8, false}),
                         [](const auto& c) { return std::string(c.param.name); });

class EarlyJump : public ::testing::TestWithParam<JumpCase> {};

// Falling onto a floor, the jump pressed that many steps before landing.
TEST_P(EarlyJump, BeforeLanding) {
    // A rehearsal with the same drop and no jump counts the steps until landing, so the test holds
    // no figure that depends on gravity. Its rig is destroyed before the real one is built.
    auto landingStep = [] {
        AssistedRig dry(forgivingIf(false));
        dry.floor({0, 0});
        auto& body = dry.spawn({0, 2});
        int steps = 0;
        while (!body.movement->GetIsGrounded() && steps < 500) {
            dry.step();
            ++steps;
        }
        return steps;
    }();
    AssistedRig rig(forgivingIf(GetParam().forgiving));
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 2});
    // If landing takes N steps, this runs N - 3 of them for a press 3 steps early.
    for (int i = 0; i < landingStep - GetParam().stepsOff; ++i)
        rig.step();
    ASSERT_FALSE(p.movement->GetIsGrounded());
    p.movement->Jump();
    // An early press can act only once the ground is reached, so the speed is watched over 20
    // steps and a jump is remembered. Even the press 10 steps early lands within that window, so
    // an unwanted jump would be seen.
    bool jumped = false;
    for (int i = 0; i < 20; ++i) {
        rig.step();
        jumped = jumped || rig.rising();
    }
    EXPECT_EQ(jumped, GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Jumps, EarlyJump,
                         ::testing::Values(JumpCase{"PlainIsLost", false, 3, false},
                                           JumpCase{"ForgivingWaitsForTheGround", true, 3, true},
                                           JumpCase{"ForgivingTooEarly", true, 10, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(NoDamage, AHitIsFeltButCostsNothing) {
    game::Assists a;
    a.noDamage = true;
    AssistedRig rig(a);
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(3);
    const int hp = p.life->hp;
    // The blow comes from x = -1, to the left of the player, so the knockback has to point right.
    p.life->TakeDamage(1, {-1, 0, 0});
    EXPECT_EQ(p.life->hp, hp);
    EXPECT_GT(p.rb->velocity().x, 0); // knocked back away from the blow
    p.life->Kill();
    EXPECT_EQ(p.life->hp, hp);
    EXPECT_TRUE(p.player->GetIsAlive());
}
