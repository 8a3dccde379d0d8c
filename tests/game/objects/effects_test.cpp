/*
 * Exercises small helpers that spawn, destroy, deactivate, swap or sound when something happens
 * around them. Timed ones run for a number of frames just short of their deadline and then just
 * past it, at 60 frames a second. Event-driven ones get their handler called directly, and the
 * results are read from the engine's root objects. The pushable block is moved by hand between
 * single steps, so each step sees a chosen displacement.
 */
#include "engine/core/log.h"
#include "game/objects/effects.h"
#include "game/objects/lifetimes.h"
#include "game/objects/pushable_audio_controller.h"
#include "game/objects/spwan_object.h"
#include "objects_rig.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;

namespace {

const engine::TemplateRef& seed() {
    static const engine::TemplateRef t = test::templateOf("seed", R"({"name": "Seed"})");
    return t;
}

// Looks through root objects only, which is enough here because the spawned seeds are expected to
// have no parent.
int named(const test::PlayerRig& rig, const std::string& name) {
    int n = 0;
    for (GameObject* o : rig.engine.roots())
        n += o->name == name;
    return n;
}

TEST(SpwanObject, SpawnsAfterItsTimeThenEveryDelayOrOnce) {
    for (bool once : {false, true}) {
        test::PlayerRig rig;
        rig.engine.beginBatch();
        auto& s = rig.engine.createObject("Nest").addComponent<game::SpwanObject>();
        s.spawnee = seed();
        s.spwanTime = 1;
        s.spawnDelay = 2;
        s.stopSpawning = once;
        rig.engine.endBatch();
        // Each pair holds the frames to add and the total expected after them. The checks fall at
        // 55, 65, 185 and 305 frames, around 0.9, 1.1, 3.1 and 5.1 seconds, so spawns due at 1, 3
        // and 5 seconds give 0, 1, 2 and 3. With stopSpawning the total stays at 1.
        const std::pair<int, int> expected[] = {{55, 0}, {10, 1}, {120, once ? 1 : 2}, {120, once ? 1 : 3}};
        for (auto [frames, count] : expected) {
            rig.frames(frames);
            EXPECT_EQ(named(rig, "Seed"), count) << (once ? "once" : "repeating");
        }
    }
}

// A lifetime of 0 ends within the first frame, while one of 1 second survives it and is over by
// frame 66.
TEST(DestroyObject, LivesItsTimeFromTheFirstFrame) {
    for (float lifetime : {0.f, 1.f}) {
        test::PlayerRig rig;
        auto& d = test::objectWith<game::DestroyObject>(rig, "Leaf");
        d.timeToDie = lifetime;
        engine::Ref<GameObject> held = &d.gameObject();
        rig.frames(1);
        EXPECT_EQ(bool(held), lifetime > 0);
        rig.frames(65);
        EXPECT_FALSE(held);
    }
}

TEST(AutoShutdownGameObject, OverrideKeepsItAndTakesEffectOnTheNextEnabling) {
    test::PlayerRig rig;
    rig.engine.beginBatch();
    GameObject& o = rig.engine.createObject("Flare");
    auto& a = o.addComponent<game::AutoShutdownGameObject>();
    a.timeToLive = 0.5f;
    a.isOverride = true;
    rig.engine.endBatch();
    engine::Ref<GameObject> held = &o;
    // Twice the 30 frames that timeToLive amounts to, so an override that was ignored would have
    // removed the object by now.
    rig.frames(60);
    EXPECT_TRUE(held);
    a.Override(false);
    // The cleared override is picked up on enabling, hence the switch off and on. The half second
    // then starts afresh, and 40 frames are enough to pass it.
    o.setActive(false);
    o.setActive(true);
    rig.frames(40);
    EXPECT_FALSE(held);
}

TEST(ParticlesAutoShutDown, RunsOneCycleThenDeactivates) {
    test::PlayerRig rig;
    rig.engine.beginBatch();
    GameObject& o = rig.engine.createObject("Dust");
    auto& ps = o.addComponent<engine::ParticleSystem>();
    ps.duration = 1;
    o.addComponent<game::ParticlesAutoShutDown>();
    rig.engine.endBatch();
    // No frame has run yet, so looping must already be off when the batch closes.
    EXPECT_FALSE(ps.looping);
    // The cycle lasts 60 frames: 55 leave the object active and 65 in total see it deactivated.
    rig.frames(55);
    EXPECT_TRUE(o.activeSelf());
    rig.frames(10);
    EXPECT_FALSE(o.activeSelf());
}

TEST(SandParticle, BurstsWhereSomethingEntersAndWhereItLeaves) {
    test::PlayerRig rig;
    auto& zone = test::objectWith<game::SandParticle>(rig, "Dune", {0, 2});
    zone.sandParticle = seed();
    zone.offset = 0.5f;
    GameObject& walker = rig.engine.createObject("Walker");
    // The walker's height of 7 must not matter: a burst takes x from the walker and y from the
    // zone plus its offset, 2 + 0.5 = 2.5.
    walker.transform().setPosition(Vec2(3, 7));
    zone.onTriggerBegin(test::contactWith(walker, {}));
    walker.transform().setPosition(Vec2(-1, 7));
    zone.onTriggerEnd(test::contactWith(walker, {}));
    std::vector<engine::Vec3> at;
    for (GameObject* o : rig.engine.roots())
        if (o->name == "Seed") at.push_back(o->transform().position());
    // The vectors are compared in order, so the burst on entering has to come before the one on
    // leaving among the roots.
    EXPECT_EQ(at, (std::vector<engine::Vec3>{{3, 2.5f, 0}, {-1, 2.5f, 0}}));
}

TEST(DestroyParticle, LeavesItsImpactWhereTheObjectWas) {
    test::PlayerRig rig;
    auto& d = test::objectWith<game::DestroyParticle>(rig, "Stone", {4, 1});
    d.vfxImpact = seed();
    rig.engine.destroy(d.gameObject());
    // The destruction is given one frame to go through before the impact is looked for at the
    // stone's last position.
    rig.frames(1);
    ASSERT_EQ(named(rig, "Seed"), 1);
    EXPECT_EQ(rig.engine.findObject("Seed")->transform().position(), engine::Vec3(4, 1, 0));
}

TEST(SwitchBackGroung, TwiceReturnsToTheStart) {
    test::PlayerRig rig;
    GameObject& a = rig.engine.createObject("Day");
    GameObject& b = rig.engine.createObject("Night");
    // One background starts off, so each switch has to turn one on and the other off.
    b.setActive(false);
    auto& s = test::objectWith<game::SwitchBackGroung>(rig, "Switch");
    s.backgroundA = &a;
    s.backgroundB = &b;
    s.SwitchBG();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    s.SwitchBG();
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
}

TEST(PushableAudioController, ScrapesOncePerPushFromRestWithThePlayerBeside) {
    test::PlayerRig rig;
    rig.floor({0, 0});
    rig.spawn({1.5f, 0});
    rig.engine.beginBatch();
    GameObject& block = rig.engine.createObject("Block");
    block.setLayer(16);
    block.transform().setPosition(Vec2(3, 0.5f));
    block.addComponent<engine::BoxCollider2D>();
    auto& sound = block.addComponent<game::PushableAudioController>();
    rig.engine.endBatch();
    rig.step(); // first step measures from the origin: a player within reach hears it at once
    EXPECT_EQ(sound.GetScrapeCount(), 1);
    // A step without movement puts the block at rest, so the moves that follow count as a new
    // push.
    rig.step();
    // Ten moves in successive steps are one push, so the count rises from 1 to 2 and not to 11.
    for (int i = 0; i < 10; ++i) {
        block.transform().translate({0.05f, 0, 0});
        rig.step();
    }
    EXPECT_EQ(sound.GetScrapeCount(), 2);
    rig.step(); // stopped
    block.transform().translate({0.05f, 0, 0});
    rig.step();
    EXPECT_EQ(sound.GetScrapeCount(), 3);
    rig.p.rb->setPosition({-20, 1});
    // The block rests for these steps, so the next move would count as a new push if the player
    // were still near.
    rig.step();
    rig.step();
    block.transform().translate({0.05f, 0, 0});
    rig.step();
    EXPECT_EQ(sound.GetScrapeCount(), 3); // nobody beside it
}

} // namespace
