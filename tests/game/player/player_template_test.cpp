// The shipped player template with its art and controllers: what the scenes place.
#include "engine/anim/register_anim.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/physics/register_physics.h"
#include "engine/render/art_library.h"
#include "engine/render/register_render.h"
#include "game/audio/register_audio.h"
#include "game/foundation/register_foundation.h"
#include "game/player/player_light.h"
#include "game/player/register_player.h"
#include "tests/game/player/player_rig.h"

#include <gtest/gtest.h>

using game::Player;

namespace {

// Loads the shipped content and places its player in the rig's engine. SetUp must fill the
// registry first, since the template is read through those registered types; a failed assertion
// there keeps the test from running.
class PlayerTemplate : public testing::Test {
  protected:
    void SetUp() override {
        engine::registerPhysics(registry);
        engine::registerRender(registry);
        engine::registerAnim(registry);
        game::registerFoundation(registry);
        game::registerAudio(registry);
        game::registerPlayer(registry);
        auto art = std::make_shared<engine::ArtLibrary>();
        art->loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art");
        content.provide(art);
        ASSERT_TRUE(content.loadSettings()); // the template names its layers
    }

    // The template's player standing on a floor, past the landing that its first step reports.
    test::PlayerObjects place(game::Sex sex) {
        // Set before the template is instantiated, because the rig's constructor has already
        // chosen Female and the art is picked from this value.
        Player::sex = sex;
        rig.floor({0, 0});
        engine::LoadContext ctx(registry, "test", &content);
        auto tpl = content.templateNamed("player", ctx);
        EXPECT_TRUE(ctx.ok()) << (ctx.ok() ? "" : ctx.errors().front().text());
        test::PlayerObjects p;
        // A template that failed to load gives a record full of nulls, which is why the tests
        // assert p.player before they use it.
        if (!tpl) return p;
        p.body = rig.engine.instantiate(*tpl, engine::Vec3(0, 0.7f, 0));
        // The parts are taken from the player's own links, so a companion it failed to find shows
        // up here. Life, stealth, hurt box and rigid body are not filled in; tests reach the first
        // two through p.player.
        p.player = p.body->getComponent<Player>();
        p.movement = p.player->movement.get();
        p.animations = p.player->animations.get();
        p.animator = p.animations->animator.get();
        p.sprite = p.animations->spriteRenderer.get();
        rig.frames(15);
        return p;
    }

    // The frame shown now, for the art name prefix "player/<art>/<clip>_".
    static bool shows(const test::PlayerObjects& p, const std::string& prefix) {
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test.
        return p.sprite->sprite.name.rfind(prefix, 0) == 0;
    }

    // The content keeps to this registry, so the registry is declared before it. The rig comes
    // last and is destroyed first, taking its objects down while both still exist.
    engine::TypeRegistry registry;
    engine::Content content{UMBRAL_CONTENT_DIR, registry};
    test::PlayerRig rig;
};

} // namespace

TEST_F(PlayerTemplate, HoldsEveryCompanionAndTheLight) {
    auto p = place(game::Sex::Female);
    ASSERT_TRUE(p.player);
    EXPECT_EQ(Player::Instance.get(), p.player);
    EXPECT_EQ(p.body->tag, "Player");
    EXPECT_EQ(p.body->layer(), test::shippedLayers().playerShown);
    // Life sits on the hurt box rather than the body, so its object leads to the hurt box's tag
    // and collider.
    ASSERT_TRUE(p.player->life);
    EXPECT_EQ(p.player->life->gameObject().tag, "PlayerHurtbox");
    EXPECT_TRUE(p.player->stealth);
    ASSERT_TRUE(p.player->attack);
    EXPECT_TRUE(p.player->attack->hitboxPrefab);
    EXPECT_TRUE(p.player->attack->aerialHitboxPrefab);
    // A shot spent on the first collider it meets must meet the hurt box no later than the body.
    const engine::Vec2 body = p.body->getComponent<engine::BoxCollider2D>()->size;
    const engine::Vec2 hurtbox = p.player->life->gameObject().getComponent<engine::BoxCollider2D>()->size;
    EXPECT_GE(hurtbox.x, body.x);
    EXPECT_GE(hurtbox.y, body.y);
    EXPECT_TRUE(p.movement->isGrounded);
    ASSERT_TRUE(game::PlayerLight::Instance);
    engine::GameObject* light = game::PlayerLight::Instance->playerLight.get();
    ASSERT_TRUE(light);
    game::PlayerLight::Instance->SetLightActive(false);
    EXPECT_FALSE(light->activeSelf());
}

// Both protagonists share the states, so the state name alone can't tell them apart; the shown
// sprite's name proves which art was chosen.
TEST_F(PlayerTemplate, EachProtagonistWalksInTheirOwnArt) {
    for (auto [sex, art] : {std::pair{game::Sex::Female, "ilyanqui"}, std::pair{game::Sex::Male, "oxmaro"}}) {
        auto p = place(sex);
        ASSERT_TRUE(p.player);
        EXPECT_TRUE(shows(p, std::string("player/") + art + "/idle_")) << p.sprite->sprite.name;
        p.movement->Move(true);
        // Two frames last 1/30 s, longer than one physics step of 0.02 s, so the walk has been
        // reported by then.
        rig.frames(2);
        EXPECT_EQ(p.animator->stateName(), "Walk");
        EXPECT_TRUE(shows(p, std::string("player/") + art + "/walk_")) << p.sprite->sprite.name;
        // Removes the first player before the next is placed on the same spot, where the two would
        // otherwise collide.
        rig.engine.destroyNow(*p.body);
    }
}

// The strike has no other end in this test: movement is off after the attack and must be on again
// once the clip has played, without a call from here. An attack clip that lost its event would
// leave the player unable to walk.
TEST_F(PlayerTemplate, TheAttackClipsEndTheStrikeThroughTheirEvent) {
    auto p = place(game::Sex::Male);
    ASSERT_TRUE(p.player);
    p.player->SetHasSword(true);
    p.player->OnAttackPerformed(); // a ground strike stops the walk until its clip ends
    EXPECT_FALSE(p.movement->enabled());
    rig.frames(2);
    EXPECT_EQ(p.animator->stateName(), "Attack");
    EXPECT_TRUE(shows(p, "player/oxmaro_sword/attack_")) << p.sprite->sprite.name;
    // Capturing starts while the strike is under way, so the message found must come from its end.
    engine::LogCapture log;
    rig.frames(20);
    EXPECT_TRUE(log.contains("after-attack idle anim"));
    EXPECT_TRUE(p.movement->enabled());
    EXPECT_EQ(p.animator->stateName(), "Idle");
    // The flag is static and outlives the fixture. The rig's constructor clears it, but tests that
    // build no rig would still see the sword.
    Player::hasSword = false;
}
