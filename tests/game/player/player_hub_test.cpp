// The hub: input wiring, dialogue and pause, death and revival, the attack flag, the protagonist.
#include "engine/content/run_state.h"
#include "engine/core/log.h"
#include "game/dialogue/npc_dialogue.h"
#include "game/flow/pause_manager.h"
#include "game/foundation/input_manager.h"
#include "game/player/player_attack.h"
#include "tests/game/player/player_rig.h"

#include <gtest/gtest.h>

using game::InputManager;
using game::Player;
using test::PlayerRig;

namespace {

// Counts the listeners on each of the five input events and expects them to be equal, so that one
// number can stand for all of them: 0 for unwired, 1 for wired once.
std::size_t wiredInputs() {
    const std::size_t counts[] = {InputManager::Move.listenerCount(),
                                  InputManager::MoveVertical.listenerCount(),
                                  InputManager::StopMove.listenerCount(), InputManager::Jump.listenerCount(),
                                  InputManager::StopJump.listenerCount()};
    for (std::size_t c : counts)
        EXPECT_EQ(c, counts[0]) << "the input events are wired unevenly";
    return counts[0];
}

// A player on a floor, just into a ground attack that switched its movement off.
test::PlayerObjects& groundAttacking(PlayerRig& rig) {
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    // Must be set before the attack begins, and the three frames let the player settle on the
    // floor; otherwise this would not be a ground attack that stops movement.
    p.player->stopOnGroundAttack = true;
    rig.frames(3);
    p.player->OnAttackPerformed();
    return p;
}

} // namespace

TEST(PlayerHub, ASecondRequestToWireInputLeavesOneSubscriptionAndAHeldWalkMovesOncePerStep) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    auto& input = rig.engine.createObject("Input").addComponent<InputManager>();
    rig.frames(3);
    // Spawning has already wired the input, so the request that follows is the second one and must
    // add nothing.
    EXPECT_EQ(wiredInputs(), 1u);
    p.player->ToggleInputSubscriptions(true);
    EXPECT_EQ(wiredInputs(), 1u);
    EXPECT_EQ(p.player->timesSubscribedToInput, 1);

    int walkAnimations = 0;
    const float x0 = p.body->transform().position().x;
    const auto steps0 = rig.engine.scheduler().physicsSteps();
    // Called once and not repeated: the input object has to keep the walk going on each frame
    // until it is released.
    input.Call_Move(true); // an on-screen walk button held down
    for (int i = 0; i < 30; ++i) {
        rig.frames(1);
        walkAnimations += p.animator->stateName() == "Walk";
    }
    const auto steps = rig.engine.scheduler().physicsSteps() - steps0;
    // The distance is figured from physics steps, since frames and steps do not match one to one.
    // At 10 units a second, 30 frames of 1/60 s make about 25 steps of 0.02 s, or 5 units.
    EXPECT_NEAR(p.body->transform().position().x - x0, float(steps) * 10 * 0.02f, 1e-3f);
    EXPECT_EQ(walkAnimations, 30);
}

TEST(PlayerHub, UnwiringDoesNotNest) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    rig.frames(1);
    p.player->ToggleInputSubscriptions(false);
    // A repeated unwiring must not push the count below zero, or the single wiring further down
    // would not be enough to restore the input.
    p.player->ToggleInputSubscriptions(false);
    EXPECT_EQ(wiredInputs(), 0u);
    EXPECT_EQ(p.player->timesSubscribedToInput, 0);
    p.player->ToggleInputSubscriptions(true);
    EXPECT_EQ(wiredInputs(), 1u);
}

TEST(PlayerHub, ADialogueCutsInputAndMovementAndAPauseInsideItKeepsThemCut) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(3);
    p.movement->Move(true);
    game::NPCDialogue::OnToggleDialogue.raise(true);
    EXPECT_EQ(wiredInputs(), 0u);
    EXPECT_FALSE(p.movement->enabled());
    // The intended movement is cleared as well; otherwise the walk begun before the dialogue would
    // still be waiting when movement returns.
    EXPECT_EQ(p.movement->intendedMovement.x, 0);

    game::PauseManager::OnPause.raise(true);
    EXPECT_FALSE(p.movement->enabled());
    // Ending the pause must not restore what the dialogue took away. Control comes back when the
    // dialogue itself closes.
    game::PauseManager::OnPause.raise(false);
    EXPECT_EQ(wiredInputs(), 0u); // the dialogue is still open
    EXPECT_FALSE(p.movement->enabled());

    game::NPCDialogue::OnToggleDialogue.raise(false);
    EXPECT_EQ(wiredInputs(), 1u);
    EXPECT_TRUE(p.movement->enabled());
}

TEST(PlayerHub, DisablingTheHubUnwiresEverything) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    rig.frames(1);
    p.player->setEnabled(false);
    EXPECT_EQ(wiredInputs(), 0u);
    // These events belong to their classes and not to the player, so a listener left behind would
    // still be called after the hub is disabled.
    EXPECT_FALSE(game::PauseManager::OnPause.hasListeners());
    EXPECT_FALSE(game::NPCDialogue::OnToggleDialogue.hasListeners());
}

TEST(PlayerHub, DeathCutsInputAndRevivalRestoresItWithFullHealth) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(3);
    int revived = 0;
    Player::OnRevive_Event.add([&] { ++revived; }, p.body);
    p.life->Kill();
    EXPECT_EQ(wiredInputs(), 0u);
    rig.frames(2); // the hurt animation's frame, then death
    EXPECT_EQ(p.animator->stateName(), "Die");
    // Called directly, because the input events no longer reach the player. The hub itself has to
    // refuse the walk.
    p.player->OnMove(true); // a dead player does not walk
    rig.frames(1);
    EXPECT_EQ(p.animator->stateName(), "Die");

    p.player->OnRevive();
    EXPECT_EQ(p.life->hp, 3);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(wiredInputs(), 1u);
    rig.frames(1);
    EXPECT_EQ(p.animator->stateName(), "Idle");
}

TEST(PlayerHub, WithoutAnAttackComponentAttackingIsNeverAllowed) {
    for (bool withAttack : {false, true}) {
        PlayerRig rig;
        auto& p = rig.spawn({0, 5}, withAttack);
        if (withAttack) {
            EXPECT_EQ(p.body->getComponent<game::PlayerAttack>()->player.get(), p.player);
        }
        // Two frames with the attack switched on and one with it off. Without the component the
        // same requests give false three times.
        std::vector<bool> broadcast; // raised every frame, not only on change
        p.player->BroadcastAttackIsActive.add([&](bool active) { broadcast.push_back(active); });
        p.player->ToggleAttack(true);
        rig.frames(2);
        p.player->ToggleAttack(false);
        rig.frames(1);
        EXPECT_EQ(broadcast, (std::vector<bool>{withAttack, withAttack, false}))
            << "with attack: " << withAttack;
    }
}

TEST(PlayerHub, TheAttackEndingAlwaysSwitchesMovementBackOn) {
    PlayerRig rig;
    auto& p = groundAttacking(rig);
    EXPECT_FALSE(p.movement->enabled());
    rig.frames(1);
    EXPECT_EQ(p.animator->stateName(), "Attack");
    // The attack animation must play through to its own end, since that is what gives the movement
    // back.
    p.player->OnStopMove(); // an idle request during the ground attack is ignored
    rig.frames(1);
    EXPECT_EQ(p.animator->stateName(), "Attack");
    // Started just before the finish, so the message found comes from ending the attack.
    engine::LogCapture log;
    p.animations->FinishAttackAnimation();
    EXPECT_TRUE(log.contains("after-attack idle anim"));
    EXPECT_TRUE(p.movement->enabled());

    p.player->OnAttackPerformed();
    // Zero hit points set by hand, without the death sequence: finishing the attack must return
    // the movement even when no idle animation would suit the player.
    p.life->hp = 0;
    p.player->OnFinishAttack();
    EXPECT_TRUE(p.movement->enabled());
}

TEST(PlayerHub, AHitDuringAGroundAttackGivesTheMovementBack) {
    PlayerRig rig;
    auto& p = groundAttacking(rig);
    rig.frames(1);
    ASSERT_FALSE(p.movement->enabled());
    // The hurt animation replaces the attack, so the attack's own finish does not arrive and the
    // hit has to switch the movement back on.
    p.life->TakeDamage(1, {2, 0, 0});
    rig.frames(1);
    EXPECT_EQ(p.animator->stateName(), "Hurt");
    EXPECT_TRUE(p.movement->enabled()) << "the hurt ended the attack; the player must not stay frozen";

    p.player->OnTakeDamage(0, {2, 0, 0}); // a later hit, with no attack under way, changes nothing
    EXPECT_TRUE(p.movement->enabled());
}

TEST(PlayerHub, MissingCompanionsLeaveAnInertHubThatSaysWhy) {
    // A bare engine and object in place of the rig, which would supply the components the hub
    // needs. The log is captured first because the complaint comes while the hub is being added.
    engine::Engine e;
    engine::LogCapture log;
    auto& o = e.createObject("Lonely");
    auto& hub = o.addComponent<Player>();
    EXPECT_TRUE(log.contains("Player on 'Lonely' lacks PlayerMovement Rigidbody2D BoxCollider2D PlayerLife "
                             "(on it or a child); it takes "
                             "no part in the game"));
    EXPECT_FALSE(hub.enabled());
    // Direct calls must do nothing on a disabled hub; in particular, asking for input must leave
    // the events unwired.
    hub.OnRevive();
    hub.ToggleInputSubscriptions(true);
    EXPECT_EQ(wiredInputs(), 0u);
}

TEST(PlayerHub, TheChosenProtagonistSurvivesASceneLoad) {
    // Builds the same player for either scene name, so a difference in the sprite can come only
    // from the chosen protagonist.
    struct PlayerScene : engine::Template {
        engine::GameObject* build(engine::Engine& e, engine::GameObject*) const override {
            return test::buildPlayer(e, {0, 5}).body;
        }
    };
    PlayerRig rig;
    rig.engine.setSceneList({"first", "second"});
    rig.engine.setSceneBuilder([](const std::string&) { return std::make_unique<PlayerScene>(); });
    ASSERT_TRUE(rig.engine.loadSceneNow("first"));
    rig.frames(1);
    // Belongs to the first scene. After the second load the sprite is looked up again, because
    // loading replaces the scene's objects.
    auto* sprite = rig.engine.findFirst<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sprite.name, "female/idle");

    engine::LogCapture log;
    Player::SetSex(game::Sex::Male);
    EXPECT_TRUE(log.contains("Setting sex to Male"));
    rig.frames(1);
    EXPECT_EQ(sprite->sprite.name, "male/idle"); // the animations follow the choice at once

    rig.engine.loadScene("second");
    // loadScene only requests the change, unlike loadSceneNow above; the frames let it happen and
    // the new player start.
    rig.frames(2);
    EXPECT_EQ(Player::sex, game::Sex::Male);
    EXPECT_EQ(rig.engine.findFirst<engine::SpriteRenderer>()->sprite.name, "male/idle");
    EXPECT_EQ(Player::Instance->gameObject().engine().activeSceneName(), "second");
}

TEST(PlayerHub, TheSwordPicksTheSwordControllerOfTheChosenProtagonist) {
    for (game::Sex sex : {game::Sex::Female, game::Sex::Male}) {
        PlayerRig rig;
        // Set before spawning, so the player starts out as the chosen protagonist.
        Player::sex = sex;
        auto& p = rig.spawn({0, 5});
        p.player->SetHasSword(true);
        rig.frames(1);
        // The controller depends on two choices, protagonist and sword. The sprite name shows
        // which of the four is in use.
        EXPECT_EQ(p.sprite->sprite.name, sex == game::Sex::Female ? "femaleSword/idle" : "maleSword/idle");
        p.player->ToggleSword();
        rig.frames(1);
        EXPECT_EQ(p.sprite->sprite.name, sex == game::Sex::Female ? "female/idle" : "male/idle");
    }
}

TEST(PlayerHub, TheRunStateRecordsPositionHitPointsAndVisibility) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({2, 0});
    rig.frames(3);
    p.life->TakeDamage(1, {0, 0, 0});
    p.stealth->SetCanBeSeen(false);
    engine::Json state = engine::Json::object();
    // Each listener adds its part to the shared object; the player's goes under "player". After
    // one hit from 3 hit points it must record 2, with the maximum still 3.
    engine::runStateWriters().raise(state);
    const auto& player = state["player"];
    EXPECT_NEAR(player["position"][0].get<float>(), p.body->transform().position().x, 1e-5f);
    EXPECT_NEAR(player["position"][1].get<float>(), p.body->transform().position().y, 1e-5f);
    EXPECT_EQ(player["hp"], 2);
    EXPECT_EQ(player["maxHp"], 3);
    EXPECT_EQ(player["canBeSeen"], false);
    EXPECT_EQ(player["sex"], "Female");
}
