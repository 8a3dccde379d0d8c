/*
 * Breaks a pot in each of the breakable's ways and checks what is left of it, then checks that a
 * spiked floor hurts only through the hurtbox. One parameterised test calls Break directly, lets
 * frames pass and raises the player's revive event to see whether the pot returns. Another test
 * lets a spawned player strike the pot, so the path from hitbox to break count is covered as well.
 * Objects are assembled between beginBatch and endBatch, with their fields filled before the batch
 * closes.
 */
#include "engine/core/log.h"
#include "game/objects/breakable2d.h"
#include "game/objects/spiked_floor.h"
#include "game/player/player_attack.h"
#include "objects_rig.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;
using Method = game::Breakable2D::BreakageMethod;
using After = game::Breakable2D::AfterBreaking;

namespace {

const engine::TemplateRef& coin() {
    static const engine::TemplateRef t = test::templateOf("coin", R"({"name": "Coin"})");
    return t;
}
const engine::TemplateRef& burst() {
    static const engine::TemplateRef t =
        test::templateOf("burst", R"({"name": "Burst", "components": [{"type": "ParticleSystem"}]})");
    return t;
}

// A break animation of one "Idle" state and a "Smash" state tagged "Break" that plays once.
std::shared_ptr<engine::AnimatorController> breakController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->clips.push_back({"idle", {engine::Sprite{.name = "pot"}}, 12, true, {}});
    c->clips.push_back({"smash", {engine::Sprite{.name = "a"}, engine::Sprite{.name = "b"}}, 10, false, {}});
    c->states.push_back({"Idle", "", "idle", 1, {}});
    c->states.push_back({"Smash", "Break", "smash", 1, {{"Gone", "", true, 1.0f}}});
    c->states.push_back({"Gone", "", "idle", 1, {}});
    // This any-state entry is the only way into Smash, as neither Idle nor Gone lists a transition
    // to it.
    c->anyState.push_back({"Smash", "break"});
    return c;
}

// Counts root objects only, so a coin released as a child of the pot would not be found.
int coins(const test::PlayerRig& rig) {
    int n = 0;
    for (GameObject* o : rig.engine.roots())
        n += o->name == "Coin";
    return n;
}

// withBurst decides both whether the pot gets a particle template and how long the test waits for
// it to go away.
struct BreakCase {
    const char* name;
    Method method;
    After after;
    bool withBurst;
};

class Breaks : public testing::TestWithParam<BreakCase> {};

TEST_P(Breaks, GoesAwayReleasesItsCoinAndComesBackOnlyWhenDisabled) {
    const BreakCase& k = GetParam();
    test::PlayerRig rig;
    static const auto anim = breakController();
    rig.engine.beginBatch();
    GameObject& pot = rig.engine.createObject("Pot");
    pot.tag = "Breakable";
    auto& box = pot.addComponent<engine::BoxCollider2D>();
    auto& art = pot.addComponent<engine::SpriteRenderer>();
    auto& animator = pot.addComponent<engine::Animator>();
    animator.controller.value = anim;
    auto& b = pot.addComponent<game::Breakable2D>();
    b.breakageMethod = k.method;
    b.afterBreaking = k.after;
    b.myCollider = &box;
    b.myRenderers = {&art};
    b.myAnim = &animator;
    b.containedCollectible = coin();
    if (k.withBurst) b.breakageParticle = burst();
    rig.engine.endBatch();
    // A Ref can be asked whether its object still exists. The plain reference pot dangles once a
    // Destroy case has run, so that branch looks at held alone.
    engine::Ref<GameObject> held = &pot;
    rig.frames(2);
    engine::LogCapture log;
    b.Break();
    EXPECT_EQ(coins(rig), 1); // released on the hit
    EXPECT_TRUE(log.contains("Crack!"));
    // A Physics pot keeps its collider and can be hit again at once, with one more coin per hit.
    // This case returns here, so its After value is not checked.
    if (k.method == Method::Physics) {
        EXPECT_TRUE(box.enabled());
        b.Break();
        EXPECT_EQ(coins(rig), 2);
        return;
    }
    EXPECT_FALSE(box.enabled());
    // With a burst the wait is 360 frames, six seconds at 60 frames a second; without one it is a
    // single second.
    rig.frames(k.withBurst ? 6 * 60 : 60);
    if (k.withBurst) {
        EXPECT_TRUE(log.contains("DestroyParticle"));
    }
    if (k.after == After::Destroy) {
        EXPECT_FALSE(held);
        // Raised with the pot already gone, so a subscription it had left behind would be called
        // here.
        game::Player::OnRevive_Event.raise();
        return;
    }
    ASSERT_TRUE(held);
    EXPECT_FALSE(pot.activeSelf());
    game::Player::OnRevive_Event.raise();
    EXPECT_TRUE(pot.activeSelf());
    EXPECT_TRUE(box.enabled());
    EXPECT_TRUE(art.enabled()); // its art back with its collider
    // The first coin is still among the roots, so a revived pot that releases its coin again
    // brings the count to 2.
    b.Break();
    EXPECT_EQ(coins(rig), 2);
}

// The names become part of the test names, which GoogleTest requires to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Breakable2D, Breaks,
    testing::Values(BreakCase{"AnimationDestroy", Method::Animation, After::Destroy, false},
                    BreakCase{"AnimationDisable", Method::Animation, After::Disable, false},
                    BreakCase{"ParticleBurstDestroy", Method::Particle, After::Destroy, true},
                    BreakCase{"ParticleBurstDisable", Method::Particle, After::Disable, true},
                    BreakCase{"ParticleBareDisable", Method::Particle, After::Disable, false},
                    BreakCase{"PhysicsKeepsBreaking", Method::Physics, After::Destroy, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Breakable2D, ThePlayersStrikeBreaksIt) {
    test::EnemyRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0}, true);
    auto* attack = p.body->getComponent<game::PlayerAttack>();
    attack->hitboxPrefab = rig.hitbox;
    attack->hitboxOffset = {1, 0};
    rig.engine.beginBatch();
    GameObject& pot = rig.engine.createObject("Pot");
    pot.tag = "Breakable";
    pot.setLayer(18);
    // The pot stands one unit to the right of the player, matching hitboxOffset, so the strike
    // reaches it.
    pot.transform().setPosition(Vec2(1, 0.7f));
    auto& box = pot.addComponent<engine::BoxCollider2D>();
    auto& b = pot.addComponent<game::Breakable2D>();
    // A Physics pot survives the hit, so its count can still be read, and a strike counted twice
    // over the five frames would show as 2.
    b.breakageMethod = Method::Physics;
    b.myCollider = &box;
    rig.engine.endBatch();
    rig.frames(3);
    attack->Attack();
    rig.frames(5);
    EXPECT_EQ(b.GetBreakCount(), 1);
}

TEST(SpikedFloor, HurtsTheHurtboxOncePerEntry) {
    test::PlayerRig rig;
    rig.floor({0, 0});
    rig.spawn({0, 0});
    rig.frames(3);
    auto& spikes = test::objectWith<game::SpikedFloor>(rig, "Spikes");
    spikes.damage = 2;
    const int hp = rig.p.life->hp;
    // The handler is called by hand, so the spikes need neither a collider nor an overlap with the
    // player.
    spikes.onTriggerBegin(test::contactWith(*rig.p.hurtbox, {}));
    EXPECT_EQ(rig.p.life->hp, hp - 2);
    spikes.onTriggerBegin(test::contactWith(*rig.p.body, {})); // the body is not the hurtbox
    EXPECT_EQ(rig.p.life->hp, hp - 2);
}

} // namespace
