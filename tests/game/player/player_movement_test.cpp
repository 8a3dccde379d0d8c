// The body's physics step (ground probe, walk, reports, stun on landing) and the movement commands.
#include "engine/core/log.h"
#include "tests/game/player/player_rig.h"

#include <gtest/gtest.h>

using engine::Vec2;
using test::PlayerRig;

TEST(PlayerGroundProbe, AnyOfTheThreeRaysFindsGroundOnlyWithinReach) {
    struct Case {
        const char* what;
        float floorLeft, floorRight; // the floor's extent in x; its top is at y = 0
        float playerX, gap;          // the box is 0.8 wide; gap between its bottom and the floor's top
        bool grounded;
    };
    const Case cases[] = {
        {"fully on the floor", -20, 20, 0, 0, true},
        {"left corner over a ledge", -20, 0, 0.3f, 0, true},
        {"right corner over a ledge", 0, 20, -0.3f, 0, true},
        {"just past the ledge", -20, 0, 0.45f, 0, false},
        {"above the floor, out of reach", -20, 20, 0, 0.2f, false},
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        rig.floor({(c.floorLeft + c.floorRight) / 2, 0}, c.floorRight - c.floorLeft);
        auto& p = rig.spawn({c.playerX, c.gap});
        // Without gravity the body keeps its gap through the step, so the probe measures the
        // distance given in the table.
        p.rb->gravityScale = 0;
        rig.step();
        EXPECT_EQ(p.movement->isGrounded, c.grounded) << c.what;
    }
}

// The wall fills x 0 to 10 and y 0 to 3. A player at -0.4 + overlap has its right edge at x =
// overlap, so 0.05 puts its right side inside the wall. Such an overlap must not count as ground
// in mid-air, yet the same 0.05 is enough to stand on when the feet are level with the wall's top.
TEST(PlayerGroundProbe, AWallsSideIsNoGroundButTheFloorBesideItIs) {
    struct Case {
        const char* what;
        float feet;    // height of the box's bottom; the floor's top is at 0, the wall rises to 3
        float overlap; // how far the box's right edge reaches into the wall
        bool grounded;
    };
    const Case cases[] = {
        {"in the air, touching the wall", 1, 0, false},
        {"in the air, pushed into the wall", 1, 0.05f, false},
        {"on the floor, pushed into the wall", 0, 0.05f, true},
        {"on the wall's top corner", 3, 0.05f, true},
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        rig.floor({0, 0});
        rig.floor({5, 3}, 10, 3); // from x 0 to 10
        auto& p = rig.spawn({-0.4f + c.overlap, c.feet});
        p.rb->gravityScale = 0;
        // A dynamic body would be pushed out of the wall it overlaps, and the case would then test
        // another position.
        p.rb->bodyType = engine::BodyType::Kinematic; // stays where it is put
        rig.step();
        EXPECT_EQ(p.movement->isGrounded, c.grounded) << c.what;
    }
}

TEST(PlayerGroundProbe, RisingFasterThanTheThresholdIsAJumpAndSinkingIsAFall) {
    struct Case {
        float verticalSpeed;
        const char* state; // what the report turns into
    };
    // The limits differ by direction: rising up to 0.05 still reports Idle, while sinking at 0.01
    // already reports Fall. None of these cases has ground below, so the state follows from the
    // vertical speed alone.
    const Case cases[] = {{0.05f, "Idle"}, {0.0f, "Idle"}, {0.06f, "Jump"}, {-0.01f, "Fall"}};
    for (const Case& c : cases) {
        PlayerRig rig;
        auto& p = rig.spawn({0, 10}); // in the air, nothing below
        rig.step();
        // Set after the first step, so that any speed gathered while the body started up doesn't
        // decide the report.
        p.rb->setVelocity({0, c.verticalSpeed});
        rig.step();
        EXPECT_EQ(p.animator->stateName(), c.state) << "rising at " << c.verticalSpeed;
    }
}

// The walk moves the body by 10 * 0.02 = 0.2 units a physics step, and the expected distance is
// built from the steps that really ran. Thirty frames of 1/60 s last half a second, about 25 steps
// or 5 units to the left, which stays on the 40 wide floor.
TEST(PlayerMovement, AWalkIsAFixedDisplacementPerPhysicsStep) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(5);
    const float x0 = p.body->transform().position().x;
    // Frames and physics steps don't run one to one, so the scheduler's own count is the measure.
    const auto steps0 = rig.engine.scheduler().physicsSteps();
    p.movement->Move(false);
    rig.frames(30);
    const auto steps = rig.engine.scheduler().physicsSteps() - steps0;
    EXPECT_NEAR(p.body->transform().position().x - x0, -float(steps) * 10 * 0.02f, 1e-3f);
    EXPECT_FALSE(p.player->facingSide);
    EXPECT_EQ(p.animator->stateName(), "Walk");

    p.movement->StopMove();
    const float stoppedAt = p.body->transform().position().x;
    rig.frames(10);
    EXPECT_NEAR(p.body->transform().position().x, stoppedAt, 1e-4f);
    EXPECT_EQ(p.animator->stateName(), "Idle");
}

// Facing right is facingSide true and flipX true. Move(false) would turn both, so checking them
// along with the intended movement shows that a disabled Move returns before it changes anything.
TEST(PlayerMovement, MoveWhileDisabledChangesNothingNotEvenTheFacing) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(2);
    ASSERT_TRUE(p.player->facingSide);
    p.movement->setEnabled(false);
    p.movement->Move(false);
    EXPECT_EQ(p.movement->intendedMovement, Vec2(0, 0));
    EXPECT_TRUE(p.player->facingSide);
    EXPECT_TRUE(p.sprite->flipX);
}

// The three parts cover a refusal by stun, a jump from a disabled component and a refusal in the
// air. The middle one shows that Jump switches the movement back on itself; a player who jumps out
// of a ground attack would otherwise be unable to steer.
TEST(PlayerMovement, JumpNeedsGroundAndNoStunAndPlaysTheProtagonistsSound) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(3);
    p.life->SetIsStunned(true);
    p.movement->Jump();
    EXPECT_NEAR(p.rb->velocity().y, 0, 1e-3f);
    EXPECT_FALSE(rig.playing(game::ClipId::FemaleJump));

    p.life->SetIsStunned(false);
    p.movement->setEnabled(false); // as a ground attack leaves it
    p.movement->Jump();
    EXPECT_NEAR(p.rb->velocity().y, 8, 1e-3f);
    EXPECT_TRUE(p.movement->enabled());
    EXPECT_TRUE(rig.playing(game::ClipId::FemaleJump));
    // The rig's constructor sets the sex to Female, which is what picks the clip.
    EXPECT_FALSE(rig.playing(game::ClipId::MaleJump));

    rig.frames(10); // airborne now
    const float vy = p.rb->velocity().y;
    p.movement->Jump();
    EXPECT_FLOAT_EQ(p.rb->velocity().y, vy);
}

// A landing has to clear the stun, drop the knock-back speed and still keep the held walk. If the
// old 1.5 sideways speed survived, the body would slide on after touching down.
TEST(PlayerMovement, TheStunEndsOnLandingAndTheBodyStopsDead) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 3});
    p.life->stunTime = 100; // only the landing can end it
    rig.step();
    p.life->SetIsStunned(true);
    p.movement->intendedMovement = {0.2f, 0}; // a held walk
    p.rb->setVelocity({1.5f, 0});             // still flying from a knock-back
    engine::LogCapture log;
    while (!p.movement->isGrounded) {
        ASSERT_TRUE(p.life->isStunned);
        // Ends the loop if the body never lands. Each turn is one frame, so this allows roughly 4
        // seconds of falling.
        ASSERT_LT(rig.engine.time().frameCount, 200);
        rig.step();
    }
    EXPECT_TRUE(log.contains("rigidbody sleeps"));
    EXPECT_FALSE(p.life->isStunned);
    EXPECT_EQ(p.rb->velocity(), Vec2(0, 0));
    EXPECT_EQ(p.animator->stateName(), "Land");
    const float landedAt = p.body->transform().position().x;
    // The intended 0.2 was held back during the stun but not erased, so the first step after
    // landing moves by exactly that amount without a new Move call.
    rig.step();
    EXPECT_NEAR(p.body->transform().position().x - landedAt, 0.2f, 1e-3f); // walking again
}

// Move may be called during a stun, but the step must not apply it: neither the position nor the
// reported state changes to a walk.
TEST(PlayerMovement, AStunnedPlayerDoesNotWalk) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(3);
    p.life->SetIsStunned(true);
    const float x0 = p.body->transform().position().x;
    p.movement->Move(true);
    rig.frames(10);
    EXPECT_NEAR(p.body->transform().position().x, x0, 1e-4f);
    EXPECT_NE(p.animator->stateName(), "Walk");
}

TEST(PlayerMovement, ADeadBodySleepsWhenItLands) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 2});
    rig.step();
    // Written straight into the field, so the step sees a body without health while the rest of
    // the player is left as it was.
    p.life->hp = 0;
    engine::LogCapture log;
    while (!p.movement->isGrounded) {
        ASSERT_LT(rig.engine.time().frameCount, 200);
        rig.step();
    }
    // A dead body stops through a different branch from a stunned one, told apart by the log text,
    // and it must not report a landing that would replace its current animation.
    EXPECT_TRUE(log.contains("rigidbody snoozes"));
    EXPECT_EQ(p.rb->velocity(), Vec2(0, 0));
    rig.step();
    EXPECT_NE(p.animator->stateName(), "Land");
}

// The push has the given strength on both axes: an attacker at x -1 sends the player to (2, 2),
// one at x 1 to (-2, 2). At equal x there is no side to flee to, and the rule falls to the right.
TEST(PlayerMovement, KnockBackGoesUpAndAwayFromTheAttackerAndRightFromStraightAbove) {
    struct Case {
        float attackerX;
        float pushX;
    };
    for (Case c : {Case{-1, 2}, Case{1, -2}, Case{0, 2}}) {
        PlayerRig rig;
        auto& p = rig.spawn({0, 10});
        p.rb->gravityScale = 0;
        rig.step();
        p.rb->setVelocity({0, 0});
        p.movement->KnockBackAndStun(2, {c.attackerX, 10.7f, 0});
        EXPECT_NEAR(p.rb->velocity().x, c.pushX, 1e-4f) << "attacker at " << c.attackerX;
        EXPECT_NEAR(p.rb->velocity().y, 2, 1e-4f);
    }
}

// The force replaces the velocity instead of adding to it. Added to a fall of -25, a push of 12
// would still leave the player sinking; here each case ends at (0, 12), and the sideways 0.5 is
// gone too.
TEST(PlayerMovement, ApplyForceBouncesTheSameAtAnyFallSpeed) {
    for (float fall : {0.f, -3.f, -25.f}) {
        PlayerRig rig;
        auto& p = rig.spawn({0, 10});
        rig.step();
        p.rb->setVelocity({0.5f, fall});
        engine::LogCapture log;
        p.movement->ApplyForce({0, 12});
        EXPECT_EQ(p.rb->velocity(), Vec2(0, 12)) << "falling at " << fall;
        EXPECT_TRUE(log.contains("yahoo!"));
    }
}

// The authored values are set before the first step, because that is when the movement remembers
// them. Resetting must return to the remembered 9, not undo one multiplication: 9 * 0.5 * 0.5 is
// 2.25, and undoing one would give 4.5.
TEST(PlayerMovement, JumpForceAndGravityScaleReturnToWhatWasAuthored) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 10});
    p.rb->gravityScale = 2.5f;
    p.movement->jumpForce = 9;
    rig.step();
    p.movement->MultiplyJumpForce(0.5f);
    p.movement->MultiplyJumpForce(0.5f);
    EXPECT_FLOAT_EQ(p.movement->jumpForce, 2.25f);
    p.movement->ResetJumpForce();
    EXPECT_FLOAT_EQ(p.movement->jumpForce, 9);

    p.player->SetChangingRoom(true);
    EXPECT_EQ(p.movement->GetGravityScale(), 0);
    // A walk held on entering the room change must not carry on in the new room, so leaving that
    // state clears it.
    p.movement->intendedMovement = {0.2f, 0};
    p.player->SetChangingRoom(false);
    EXPECT_FLOAT_EQ(p.movement->GetGravityScale(), 2.5f);
    EXPECT_EQ(p.movement->intendedMovement, Vec2(0, 0));

    p.movement->ToggleGodMode();
    EXPECT_EQ(p.movement->GetGravityScale(), 0);
    p.movement->MoveVertical(true);
    EXPECT_NEAR(p.movement->intendedMovement.y, 0.2f, 1e-6f);
    p.movement->ToggleGodMode();
    EXPECT_FLOAT_EQ(p.movement->GetGravityScale(), 2.5f);
}

TEST(PlayerMovement, TheAutomaticWalkSwitchesMovementOffUntilItIsStopped) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(2);
    p.movement->ToggleAutoMove(false); // never started: nothing happens
    EXPECT_TRUE(p.movement->enabled());
    engine::LogCapture log;
    // Goes through the player rather than the movement, which switches itself off here and is
    // switched on again when the walk is stopped.
    p.player->ToggleAutoMove(true);
    EXPECT_TRUE(log.contains("Movement disables itself"));
    EXPECT_FALSE(p.movement->enabled());
    p.player->ToggleAutoMove(false);
    EXPECT_TRUE(p.movement->enabled());
}

// A checkpoint placed before the player in a scene measures her before her movement has started.
TEST(PlayerMovement, KnowsTheBodysBoxSizeBeforeItsStart) {
    PlayerRig rig;
    // While the batch is open the movement has not started, so the size must be read from the
    // collider on demand. The second check, after a frame, shows that starting doesn't change the
    // answer.
    rig.engine.beginBatch();
    auto& body = rig.engine.createObject("Player");
    body.addComponent<engine::BoxCollider2D>().size = {0.625f, 1.375f};
    auto& movement = body.addComponent<game::PlayerMovement>();
    EXPECT_EQ(movement.GetColliderSize(), Vec2(0.625f, 1.375f));
    rig.engine.endBatch();
    rig.frames(1);
    EXPECT_EQ(movement.GetColliderSize(), Vec2(0.625f, 1.375f));
}
