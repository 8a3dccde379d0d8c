// Trigger guards, facing, the immunity blink, the stealth tint and the water splashes.
#include "engine/render/particles.h"
#include "game/objects/conveyor_belt.h"
#include "tests/game/player/player_rig.h"

#include <gtest/gtest.h>

using game::GlobalValues;
using test::PlayerRig;

namespace {

// The frames, counted from the blink's start, after which the sprite's visibility had changed.
std::vector<int> blinkToggles(int framesBetweenImmunityBlinks, int frames) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    // One frame lets the player's components start before the blink is set up.
    rig.frames(1);
    p.animations->framesBetweenImmunityBlinks = framesBetweenImmunityBlinks;
    p.animations->StartImmunityBlink();
    std::vector<int> toggles;
    bool shown = p.sprite->visible;
    EXPECT_FALSE(shown); // the first toggle comes at once
    for (int f = 1; f <= frames; ++f) {
        rig.frames(1);
        if (p.sprite->visible != shown) toggles.push_back(f);
        shown = p.sprite->visible;
    }
    // Stopping must show the sprite at once, whichever phase the blink was in. The three further
    // frames would reveal a toggle still waiting to happen.
    p.animations->StopImmunityBlink();
    EXPECT_TRUE(p.sprite->visible);
    rig.frames(3);
    EXPECT_TRUE(p.sprite->visible);
    return toggles;
}

} // namespace

TEST(PlayerAnimations, TheImmunityBlinkAcceleratesAndNeverWaitsLessThanAFrame) {
    // The wait shrinks by one frame per toggle down to one: 3 frames, then 2 (frame 5), then 1
    // (frame 6), and from there a toggle on every frame.
    EXPECT_EQ(blinkToggles(3, 8), (std::vector<int>{3, 5, 6, 7, 8}));
    EXPECT_EQ(blinkToggles(1, 4), (std::vector<int>{1, 2, 3, 4}));
    // Zero and negative settings behave like 1, so the wait never reaches zero or below.
    EXPECT_EQ(blinkToggles(0, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(blinkToggles(-5, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST(PlayerAnimations, TheBlinkGoesOnThroughThePause) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    rig.frames(1);
    // With game time stopped, the toggles counted below can come only from a blink that does not
    // depend on scaled time.
    rig.engine.setTimeScale(0);
    p.animations->StartImmunityBlink();
    int toggles = 0;
    for (int i = 0; i < 10; ++i) {
        const bool before = p.sprite->visible;
        rig.frames(1);
        toggles += p.sprite->visible != before;
    }
    EXPECT_GE(toggles, 6);
}

TEST(PlayerAnimations, TriggersAreGuardedByTheStatePlaying) {
    // One row puts the animator in a state, makes one request and says whether the trigger may
    // then be set. A request for the state already playing is refused, an attack is not cut short
    // by idling or falling, and a fall is refused on the ground.
    struct Case {
        const char* playing;
        void (game::PlayerAnimations::*request)();
        int trigger;
        bool grounded;
        bool set;
    };
    using A = game::PlayerAnimations;
    const Case cases[] = {
        {"Walk", &A::AnimWalk, GlobalValues::walk_trigger, true, false},
        {"Idle", &A::AnimWalk, GlobalValues::walk_trigger, true, true},
        {"Attack", &A::AnimIdle, GlobalValues::idle_trigger, true, false},
        {"Walk", &A::AnimIdle, GlobalValues::idle_trigger, true, true},
        {"Jump", &A::AnimJump, GlobalValues::jump_trigger, false, false},
        {"AirAttack", &A::AnimJump, GlobalValues::jump_trigger, false, false},
        {"Fall", &A::AnimJump, GlobalValues::jump_trigger, false, true},
        {"Walk", &A::AnimFall, GlobalValues::fall_trigger, true, false}, // down a slope, on the ground
        {"Jump", &A::AnimFall, GlobalValues::fall_trigger, false, true},
        {"Fall", &A::AnimFall, GlobalValues::fall_trigger, false, false},
        {"Attack", &A::AnimFall, GlobalValues::fall_trigger, false, false},
    };
    for (const Case& c : cases) {
        // A new rig for each row, so a trigger set by one row cannot be taken for the result of
        // the next.
        PlayerRig rig;
        auto& p = rig.spawn({0, 5});
        // Keeps the player hanging in the air; falling would bring in animation requests of its
        // own.
        p.rb->gravityScale = 0;
        rig.frames(1);
        p.animator->Play(c.playing);
        // Set by hand after the last frame. No frame runs between here and the check, so neither
        // the ground test nor the animator can change what the request sees or leaves behind.
        p.movement->isGrounded = c.grounded;
        (p.animations->*c.request)();
        EXPECT_EQ(p.animator->machine().triggerSet(c.trigger), c.set) << "while " << c.playing;
    }
}

TEST(PlayerAnimations, JumpHurtAndDeathWithdrawTriggersNotYetUsed) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    rig.frames(1);
    const auto& m = p.animator->machine();
    // No frame runs in the rest of this test, so the animator cannot use up a trigger. One that is
    // no longer set was withdrawn by a later request.
    p.animations->AnimLand();
    p.animations->AnimFall();
    p.animations->AnimJump();
    EXPECT_FALSE(m.triggerSet(GlobalValues::land_trigger));
    EXPECT_FALSE(m.triggerSet(GlobalValues::fall_trigger));
    p.animations->AnimLand();
    p.animations->AnimHurt();
    EXPECT_FALSE(m.triggerSet(GlobalValues::land_trigger));
    EXPECT_TRUE(m.triggerSet(GlobalValues::hurt_trigger));
    p.animations->AnimWalk();
    p.animations->AnimDie();
    // The walk request just above and the jump request from earlier must both be gone, or the dead
    // player could be led out of its death animation.
    for (int id : {GlobalValues::walk_trigger, GlobalValues::jump_trigger})
        EXPECT_FALSE(m.triggerSet(id));
    EXPECT_TRUE(m.triggerSet(GlobalValues::die_trigger));
}

TEST(PlayerAnimations, FacingRightFlipsTheLeftFacingArt) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    rig.frames(1);
    EXPECT_TRUE(p.player->facingSide);
    EXPECT_TRUE(p.sprite->flipX);
    p.player->SetFacingSide(false);
    EXPECT_FALSE(p.sprite->flipX);
}

TEST(PlayerAnimations, ShowingAgainSoonAfterHidingTweensBackFromTheColourReached) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    rig.frames(40); // the tint to white of the start is over
    ASSERT_EQ(p.sprite->color, (engine::Color{1, 1, 1, 1}));
    p.stealth->SetCanBeSeen(false);
    // Stops partway through the tween. The two bounds confirm that the colour is between its ends,
    // without which the checks after showing again would prove little.
    rig.frames(15);
    const float reached = p.sprite->color.r;
    EXPECT_GT(reached, 0.05f);
    EXPECT_LT(reached, 0.95f);
    p.stealth->SetCanBeSeen(true);
    rig.frames(1);
    EXPECT_GT(p.sprite->color.r, reached);
    EXPECT_LT(p.sprite->color.r, reached + 0.2f); // no jump to either end
    rig.frames(30);
    EXPECT_EQ(p.sprite->color, (engine::Color{1, 1, 1, 1}));
}

TEST(PlayerAnimations, EnteringWaterPlaysADiveSplashThatStaysAtTheWaterLine) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    // Splash and ripple both start as children of the player's visual. The splash does not play by
    // itself, so a playing one was started by the contact.
    engine::GameObject& splash = rig.engine.createObject("DiveSplash", p.visual);
    auto& dive = splash.addComponent<engine::ParticleSystem>();
    dive.playOnEnable = false;
    engine::GameObject& ripple = rig.engine.createObject("Ripple", p.visual);
    ripple.setActive(false);
    p.animations->diveSplashParticle = &dive;
    p.animations->continuousSplash = &ripple;
    rig.frames(1);

    // The contact is at x = 10 and y = 3. Only its height is used: the splash appears at the
    // player's own x and 2.15 above the contact.
    game::ConveyorBelt::OnInstanceContact.raise(true, {10, 3, 0});
    EXPECT_TRUE(dive.isPlaying());
    // Detached from the player, or it would be carried along by the move below.
    EXPECT_EQ(splash.parent(), nullptr);
    const engine::Vec3 at = splash.transform().position();
    EXPECT_NEAR(at.x, p.visual->transform().position().x, 1e-5f);
    EXPECT_NEAR(at.y, 3 + 2.15f, 1e-5f);
    EXPECT_TRUE(ripple.activeSelf());
    // The ripple's height is checked after a frame: 3 + 0.24, measured from the same contact
    // height.
    rig.frames(1);
    EXPECT_NEAR(ripple.transform().position().y, 3 + 0.24f, 1e-5f);

    p.body->transform().translate({4, 0, 0});
    rig.frames(1);
    EXPECT_NEAR(splash.transform().position().x, at.x, 1e-5f);
    game::ConveyorBelt::OnInstanceContact.raise(false, {10, 3, 0});
    EXPECT_FALSE(ripple.activeSelf());
}
