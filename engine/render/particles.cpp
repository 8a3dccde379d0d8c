/*
 * Spawns, moves and expires particles. onEnable may call play, which reseeds and fires the bursts
 * at time 0; onLateUpdate then calls simulate with the frame's delta. A step moves and expires the
 * live particles before it emits, so new ones start unmoved at age 0. The random draws in emit run
 * in a fixed order, and changing it changes what a seed gives.
 */
#include "engine/render/particles.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
constexpr float degrees = 3.14159265358979f / 180;
} // namespace

void ParticleSystem::onEnable() {
    Rostered::onEnable();
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    Rostered::onDisable();
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::onLateUpdate() {
    simulate(gameTime().frameDelta);
}

void ParticleSystem::play() {
    // Each play is seeded afresh (seed and play count), so replays of a run match.
    random_.reseed(seed * 0x9E3779B97F4A7C15ULL + plays_++);
    cycleTime_ = 0;
    emitDebt_ = 0;
    playing_ = true;
    emitBursts(-1, 0);
}

void ParticleSystem::playAt(Vec3 worldPosition, bool detach) {
    if (detach && gameObject().parent()) gameObject().setParent(nullptr, true);
    transform().setPosition(worldPosition);
    play();
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

Color ParticleSystem::colorAt(const Particle& p) const {
    // A lifetime of zero or less counts as finished, which avoids dividing by it.
    return mix(startColor, endColor, p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f);
}

void ParticleSystem::emit(int count) {
    const Vec2 origin(transform().position());
    // Particles beyond maxParticles are dropped, not put off until there is room.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        const float angle = (direction + random_.range(-spread / 2, spread / 2)) * degrees;
        const float speed = random_.range(startSpeed.min, startSpeed.max);
        // The square root spreads the starts evenly over the disc; unit() alone would crowd the
        // centre.
        const float r = shapeRadius * std::sqrt(random_.unit());
        const float around = random_.range(0, 360) * degrees;
        p.position = origin + Vec2(std::cos(around), std::sin(around)) * r;
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.lifetime = random_.range(startLifetime.min, startLifetime.max);
        p.size = random_.range(startSize.min, startSize.max);
        particles_.push_back(p);
    }
}

void ParticleSystem::emitBursts(float from, float to) {
    // Bursts whose time lies in (from, to]; a burst at 0 fires on play.
    for (const ParticleBurst& b : bursts)
        if (b.time > from && b.time <= to) emit(b.count);
}

void ParticleSystem::simulate(float seconds) {
    const float dt = seconds * simulationSpeed;
    if (dt <= 0) return;

    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += forceOverLifetime * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    float left = dt;
    while (left > 0 && playing_) {
        // Cut at the cycle's end, so a long step can cross several cycles: from 0 with duration 1,
        // a dt of 2.5 runs as 1, 1 and 0.5.
        const float step = std::min(left, duration - cycleTime_);
        const float from = cycleTime_;
        cycleTime_ += step;
        left -= step;
        emitDebt_ += rateOverTime * step;
        // The fraction carries over: at rate 10, steps of 0.06 seconds emit 0, then 1 with 0.2
        // left.
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= float(n);
        emit(n);
        emitBursts(from, cycleTime_);
        if (cycleTime_ >= duration) {
            // A cycle of no length cannot loop: step would stay 0 and left would not shrink.
            if (!looping || duration <= 0) {
                playing_ = false;
            } else {
                cycleTime_ = 0;
                emitBursts(-1, 0);
            }
        }
    }
}

} // namespace engine
