/*
 * Checks the particle system's clock, emission, motion and lifetime by counting and reading live
 * particles. Most tests take a quiet emitter from the helper, set the few values they care about,
 * call play, and then advance time through engine frames or directly through simulate. Frames of
 * 1/64 second add up without rounding, so a burst due at a cycle boundary fires on a known frame.
 * The last tests cover how an effect ties in with its game object: its parent, its position and
 * its active state.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/particles.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float frame = 1 / 64.f; // exact in binary, so emission counts are exact

// Makes an emitter that emits nothing by itself. Its settings are made inside the batch, so
// playOnEnable already has its value when the batch ends.
ParticleSystem& emitter(Engine& e, bool playOnEnable = false) {
    e.beginBatch();
    GameObject& o = e.createObject("Effect");
    auto& ps = o.addComponent<ParticleSystem>();
    ps.playOnEnable = playOnEnable;
    ps.rateOverTime = 0;
    // Longer than the longest run here, 1.5 seconds, so no particle dies and the particle count
    // equals the number emitted. Tests about dying set their own lifetime.
    ps.startLifetime = {10, 10};
    e.endBatch();
    return ps;
}
} // namespace

TEST(Particles, BurstsFireAtTheirTimeAndContinuousEmissionFollowsTheRate) {
    Engine e;
    ParticleSystem& ps = emitter(e);
    ps.bursts = {{0, 12}, {0.5f, 3}};
    ps.rateOverTime = 10;
    ps.looping = false;
    ps.duration = 1;
    ps.play();
    EXPECT_EQ(ps.particles().size(), 12u); // the burst at 0 fires on play
    for (int i = 0; i < 32; ++i)
        e.frame(frame);
    // After 32 / 64 = 0.5 seconds the second burst has just fired, and a rate of 10 has given 5
    // more.
    EXPECT_EQ(ps.particles().size(), 12u + 3u + 5u);
    for (int i = 0; i < 32; ++i)
        e.frame(frame);
    EXPECT_EQ(ps.particles().size(), 12u + 3u + 10u);
    EXPECT_FALSE(ps.isPlaying()); // one cycle only
    for (int i = 0; i < 32; ++i)
        e.frame(frame);
    // Another half second adds nothing, since emission stops with the cycle. The particles live
    // on, so the system is alive though no longer playing.
    EXPECT_EQ(ps.particles().size(), 25u);
    EXPECT_TRUE(ps.isAlive());
}

TEST(Particles, LoopingRepeatsTheCycleAndItsBursts) {
    Engine e;
    ParticleSystem& ps = emitter(e);
    ps.bursts = {{0, 2}};
    ps.duration = 0.5f;
    ps.play();
    for (int i = 0; i < 64; ++i)
        e.frame(frame);
    EXPECT_TRUE(ps.isPlaying());
    // Exactly one second has passed, and the burst that opens the third cycle counts already. A
    // frame length that summed to slightly less would give 4.
    EXPECT_EQ(ps.particles().size(), 2u * 3u); // at 0, 0.5 and 1.0
}

TEST(Particles, SimulationSpeedAndTimeScaleScaleTheClock) {
    Engine e;
    ParticleSystem& ps = emitter(e);
    ps.looping = false;
    ps.duration = 1;
    ps.simulationSpeed = 2;
    ps.play();
    for (int i = 0; i < 32; ++i)
        e.frame(frame);
    // Half a second of frames at speed 2 is one second of effect time, the whole duration.
    // Unscaled, the cycle would be only half done.
    EXPECT_FALSE(ps.isPlaying());
    // Playing again starts the cycle from zero, and a time scale of 0 then holds it there.
    ps.play();
    e.setTimeScale(0);
    for (int i = 0; i < 32; ++i)
        e.frame(frame);
    EXPECT_FLOAT_EQ(ps.cycleTime(), 0);
}

TEST(Particles, ForceOverLifetimeAcceleratesAndLifetimeEnds) {
    Engine e;
    ParticleSystem& ps = emitter(e);
    ps.bursts = {{0, 1}};
    ps.startSpeed = {0, 0};
    ps.startLifetime = {1, 1};
    ps.forceOverLifetime = {-2, 0};
    ps.play();
    ps.simulate(0.5f);
    ASSERT_EQ(ps.particles().size(), 1u);
    // A force of -2 for 0.5 seconds changes the speed by -1, from a start at rest.
    EXPECT_FLOAT_EQ(ps.particles()[0].velocity.x, -1);
    EXPECT_LT(ps.particles()[0].position.x, 0);
    EXPECT_FLOAT_EQ(ps.colorAt(ps.particles()[0]).a, 0.5f); // halfway from opaque to the end colour
    // The age is now 1.1, past the lifetime of 1, so the particle is removed and not just faded
    // out.
    ps.simulate(0.6f);
    EXPECT_TRUE(ps.particles().empty());
}

// The first two emitters keep the default seed. All three run side by side in one engine, so the
// match also shows that one emitter's random draws do not disturb another's.
TEST(Particles, SameSeedSameParticles) {
    Engine e;
    ParticleSystem& a = emitter(e);
    ParticleSystem& b = emitter(e);
    ParticleSystem& c = emitter(e);
    for (ParticleSystem* ps : {&a, &b, &c}) {
        ps->bursts = {{0, 20}};
        ps->spread = 120;
        ps->shapeRadius = 0.5f;
        ps->startSpeed = {1, 4};
    }
    c.seed = 2;
    for (ParticleSystem* ps : {&a, &b, &c})
        ps->play();
    for (int i = 0; i < 10; ++i)
        e.frame(frame);
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (std::size_t i = 0; i < a.particles().size(); ++i) {
        // Compared exactly, without a tolerance: equal seeds must give the same bits.
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    }
    EXPECT_NE(a.particles()[0].velocity, c.particles()[0].velocity);
}

TEST(Particles, PlayAtDetachedStaysWhereItWasPlayed) {
    Engine e;
    GameObject& player = e.createObject("Player");
    e.beginBatch();
    GameObject& splash = e.createObject("Splash", &player);
    auto& ps = splash.addComponent<ParticleSystem>();
    ps.playOnEnable = false;
    e.endBatch();
    // The second argument detaches the object from its parent, so the player's later move no
    // longer reaches it.
    ps.playAt({4, 2.15f, 0}, true);
    EXPECT_EQ(splash.parent(), nullptr);
    player.transform().setPosition({10, 0, 0});
    EXPECT_EQ(splash.transform().position(), Vec3(4, 2.15f, 0));
    EXPECT_TRUE(ps.isPlaying());
    // Without detaching the effect follows its parent.
    GameObject& trail = e.createObject("Trail", &player);
    auto& follow = trail.addComponent<ParticleSystem>();
    follow.playAt({10, 1, 0});
    player.transform().setPosition({12, 0, 0});
    // Played at x = 10 while the player stood at 10, the trail sits at a local offset of (0, 1),
    // so it moves to 12 with the player.
    EXPECT_EQ(trail.transform().position(), Vec3(12, 1, 0));
}

TEST(Particles, PlayOnEnableAndDisableClears) {
    Engine e;
    ParticleSystem& ps = emitter(e, true);
    EXPECT_TRUE(ps.isPlaying());
    ps.gameObject().setActive(false);
    // Deactivating drops the particles and stops play at once, with no frame in between.
    EXPECT_FALSE(ps.isAlive());
    ps.gameObject().setActive(true);
    EXPECT_TRUE(ps.isPlaying());
}
