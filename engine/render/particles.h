#pragma once
// A particle emitter: continuous emission and timed bursts over a cycle of `duration` seconds, simulated
// in world space on scaled time (times `simulationSpeed`), every frame after the per-frame pass.
// The same seed and the same frames give the same particles.
#include "engine/core/math.h"
#include "engine/render/random.h"
#include "engine/render/roster.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <vector>

namespace engine {

// Values of the renderer's mode as scene data writes them; None draws nothing.
enum class ParticleRenderMode { Billboard = 0, None = 5 };

struct ParticleRange {
    float min = 1, max = 1;
};

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 10;
};

struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 0.1f;
};

class ParticleSystem : public Rostered<ParticleSystem> {
  public:
    // Cycle.
    float duration = 5;
    bool looping = true;
    bool playOnEnable = true;
    float simulationSpeed = 1;
    // Each new particle.
    ParticleRange startLifetime{1, 1};
    ParticleRange startSpeed{1, 2};
    ParticleRange startSize{0.125f, 0.125f}; // world units
    Color startColor;
    Color endColor{1, 1, 1, 0}; // colour at the end of a particle's life
    float direction = 90;       // degrees, 0 = +x, 90 = up
    float spread = 30;          // degrees around direction
    float shapeRadius = 0;      // particles start anywhere within this disc
    // Emission.
    float rateOverTime = 10; // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    // Over a particle's life: an acceleration in world units per second squared.
    Vec2 forceOverLifetime{0, 0};
    // Drawing.
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    Sprite sprite; // none: a square of the particle's colour
    bool flipX = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::uint32_t seed = 1;

    void play();
    // Puts the emitter at a world position and plays; with detach it leaves its parent first, so the
    // effect stays where it was played while the parent moves on.
    void playAt(Vec3 worldPosition, bool detach = false);
    void stop(bool clearParticles = false); // no new particles; live ones finish unless cleared
    void clear();
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    float cycleTime() const { return cycleTime_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Color colorAt(const Particle& p) const;

    // Advances by scaled seconds (before simulationSpeed). The frame loop calls it; tests may too.
    void simulate(float seconds);

    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

  private:
    void emit(int count);
    void emitBursts(float from, float to);

    std::vector<Particle> particles_;
    Random random_;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::uint32_t plays_ = 0;
    bool playing_ = false;
};

} // namespace engine
