/*
 * Checks the zones that act on whoever is inside them: wind, trampoline and quicksand. The wind
 * tests build a complete zone through WindRig and read the force, particle settings and sound
 * object that the zone has set. The trampoline and quicksand tests hand contacts straight to the
 * trigger handlers and read the player's body and movement. Faulty set-ups are covered too, with a
 * log message that names the zone and appears once.
 */
#include "engine/core/log.h"
#include "game/objects/quicksand.h"
#include "game/objects/trampoline.h"
#include "game/objects/wind_force.h"
#include "objects_rig.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;
using test::contactWith;
using Dir = game::WindForce::Direction;

namespace {

// A wind zone with its effector, its two particle systems and its sound object.
struct WindRig {
    // Owns the engine that the objects below live in, so the raw pointers are valid only as long
    // as this rig is.
    test::PlayerRig rig;
    game::WindForce* wind = nullptr;
    engine::AreaEffector2D* area = nullptr;
    engine::ParticleSystem* small = nullptr;
    engine::ParticleSystem* big = nullptr;
    GameObject* sound = nullptr;

    // The fields of wind are set before endBatch. Some tests read the zone right after
    // construction without running a frame, so its first mode must be applied by the time the
    // batch closes.
    WindRig(std::vector<Dir> modes, float startMagnitude = 0, float intervalo = 1) {
        rig.engine.beginBatch();
        GameObject& o = rig.engine.createObject("Wind");
        area = &o.addComponent<engine::AreaEffector2D>();
        area->forceMagnitude = startMagnitude;
        small = &rig.engine.createObject("Small", &o).addComponent<engine::ParticleSystem>();
        big = &rig.engine.createObject("Big", &o).addComponent<engine::ParticleSystem>();
        sound = &rig.engine.createObject("Sfx", &o);
        wind = &o.addComponent<game::WindForce>();
        wind->directions = std::move(modes);
        wind->area = area;
        wind->windParticle = small;
        wind->windParticleBig = big;
        wind->sfxBox = sound;
        wind->intervalo = intervalo;
        rig.engine.endBatch();
    }
};

TEST(WindForce, CalmZoneIsSilentStillAndDrifting) {
    // Starting at 12 makes the check for 0 meaningful: the zone has to clear the force itself.
    WindRig w({Dir::None}, 12);
    EXPECT_FALSE(w.sound->activeSelf());
    EXPECT_EQ(w.area->forceMagnitude, 0);
    EXPECT_EQ(w.small->simulationSpeed, 0.5f);
    EXPECT_EQ(w.small->forceOverLifetime, Vec2(0, -1));
    EXPECT_EQ(w.big->renderMode, engine::ParticleRenderMode::None);
}

TEST(WindForce, LeftBlowsWithItsForceAndShowsBothSystems) {
    WindRig w({Dir::Left});
    EXPECT_TRUE(w.sound->activeSelf());
    // Negative values push to the left, for the effector as well as for both particle systems.
    EXPECT_EQ(w.area->forceMagnitude, -30);
    EXPECT_FLOAT_EQ(w.small->forceOverLifetime.x, -177.15f);
    EXPECT_FLOAT_EQ(w.big->forceOverLifetime.x, -56.5f);
    EXPECT_EQ(w.big->renderMode, engine::ParticleRenderMode::Billboard);
}

TEST(WindForce, AlternatingZoneFlipsEveryInterval) {
    WindRig w({Dir::LeftNone}, 0, 1);
    // Frames to add and the force expected after them. The checks come at 50, 70, 130 and 190
    // frames, so with flips at 1, 2 and 3 seconds the zone is calm, blowing, calm and blowing.
    const std::pair<int, float> expected[] = {{50, 0}, {20, -30}, {60, 0}, {60, -30}};
    for (auto [frames, magnitude] : expected) {
        w.rig.frames(frames);
        EXPECT_EQ(w.area->forceMagnitude, magnitude) << "after " << w.rig.engine.time().time << " s";
    }
}

TEST(WindForce, RightAlternationStartingToBlowIsCalmAfterOneInterval) {
    // The non-zero starting force of 7 makes the zone begin in its blowing phase. With an interval
    // of 0.5 seconds it is calm at frame 32 and blows again at frame 62.
    WindRig w({Dir::RigthNone, Dir::LeftNone}, 7, 0.5f);
    w.rig.frames(32);
    EXPECT_EQ(w.area->forceMagnitude, 0);
    w.rig.frames(30);
    EXPECT_EQ(w.area->forceMagnitude, -30); // both listed: only the left chain runs
}

TEST(WindForce, MissingPartsGiveOneErrorNamingTheZone) {
    test::PlayerRig rig;
    // The capture starts before the zone is built, so an error logged while the batch closes is
    // counted as well.
    engine::LogCapture log;
    rig.engine.beginBatch();
    rig.engine.createObject("Gust").addComponent<game::WindForce>().directions = {Dir::Left};
    rig.engine.endBatch();
    // Several frames pass, so an error repeated on each update would push the count above 1.
    rig.frames(5);
    EXPECT_EQ(log.count("WindForce Gust: sfxBox, area, windParticle and windParticleBig must all be set"), 1);
}

TEST(Trampoline, AHurtboxWithoutMovementIsNamedAndSkipped) {
    test::PlayerRig rig;
    auto& spring = test::objectWith<game::Trampoline>(rig, "Spring");
    auto& sand = test::objectWith<game::Quicksand>(rig, "Sand");
    GameObject& body = rig.engine.createObject("Dummy");
    body.tag = "Player";
    GameObject& hurtbox = rig.engine.createObject("Box", &body);
    hurtbox.tag = "PlayerHurtbox";
    engine::LogCapture log;
    // The trampoline is given the hurtbox and looks for the movement on its parent, while the
    // quicksand is given the body itself.
    spring.onTriggerBegin(contactWith(hurtbox, {}));
    sand.onTriggerBegin(contactWith(body, {}));
    EXPECT_EQ(log.count("Trampoline Spring: the hurtbox's parent has no PlayerMovement"), 1);
    EXPECT_EQ(log.count("Quicksand Sand: the Player has no PlayerMovement"), 1);
    EXPECT_FALSE(log.contains("boing!"));
    EXPECT_FALSE(sand.GetPlayerInside());
}

TEST(Trampoline, EveryBounceGivesTheFullImpulse) {
    test::PlayerRig rig;
    rig.floor({0, 0});
    rig.spawn({0, 0});
    rig.frames(3);
    auto& spring = test::objectWith<game::Trampoline>(rig, "Spring", {0, 0});
    engine::LogCapture log;
    for (int bounce = 0; bounce < 2; ++bounce) {
        spring.onTriggerBegin(contactWith(*rig.p.hurtbox, {}));
        // Read before the next step, so gravity has not yet changed it. The second bounce starts
        // with upward speed left from the first, and an impulse merely added to that would give
        // nearly twice the value.
        EXPECT_NEAR(rig.p.rb->velocity().y, 34 / rig.p.rb->mass, 0.01f);
        rig.step();
    }
    EXPECT_EQ(log.count("boing!"), 2);
    EXPECT_TRUE(rig.playing(game::ClipId::Spring));
    EXPECT_EQ(spring.GetBounceCount(), 2);
}

TEST(Quicksand, StopsTheFallHalvesTheJumpAndEitherZoneReleases) {
    test::PlayerRig rig;
    rig.floor({0, 0});
    rig.spawn({0, 0});
    rig.frames(3);
    auto& a = test::objectWith<game::Quicksand>(rig, "SandA");
    auto& b = test::objectWith<game::Quicksand>(rig, "SandB");
    // Remembered before any zone touches it, because each entry halves the current value: jump,
    // then jump / 2, then jump / 4.
    const float jump = rig.p.movement->jumpForce;
    rig.p.rb->setVelocity({0, -5});
    a.onTriggerBegin(contactWith(*rig.p.body, {}));
    EXPECT_EQ(rig.p.movement->GetGravityScale(), 0);
    EXPECT_EQ(rig.p.rb->velocity(), Vec2(0, 0));
    EXPECT_EQ(rig.p.movement->jumpForce, jump / 2);
    b.onTriggerBegin(contactWith(*rig.p.body, {}));
    EXPECT_EQ(rig.p.movement->jumpForce, jump / 4);
    // Leaving one zone restores the full jump and gravity in one go, even though the player never
    // left the second zone.
    a.onTriggerEnd(contactWith(*rig.p.body, {}));
    EXPECT_EQ(rig.p.movement->jumpForce, jump);
    EXPECT_EQ(rig.p.movement->GetGravityScale(), rig.p.movement->initialGravityScale);
}

} // namespace
