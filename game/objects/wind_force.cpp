/*
 * Applies the listed wind modes to an area effector, its sound object and two particle systems.
 * Force runs at creation and sets the steady modes through Calm and Blow; the alternating modes
 * start a routine that switches between those two.
 */
#include "game/objects/wind_force.h"

#include "engine/content/run_state.h"
#include "engine/core/log.h"

#include <algorithm>

namespace game {

bool WindForce::CheckFlag(Direction _direction) const {
    return std::find(directions.begin(), directions.end(), _direction) != directions.end();
}

bool WindForce::PartsAreSet() const {
    return sfxBox && area && windParticle && windParticleBig;
}

void WindForce::onCreate() {
    if (!PartsAreSet()) {
        engine::log::error("WindForce " + gameObject().name +
                           ": sfxBox, area, windParticle and windParticleBig must all be set");
        return;
    }
    // Any nonzero x counts as flipped; the other components are not read.
    windParticleBig->flipX = flip.x != 0;
    Force();
}

void WindForce::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& s) {
            s["objects"]["wind"][gameObject().name] = area ? area->forceMagnitude : 0.f;
        },
        this);
}

void WindForce::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void WindForce::Force() {
    if (!PartsAreSet()) return;
    // Later calls overwrite earlier ones: with both Left and Rigth listed, the zone ends up
    // blowing right.
    if (CheckFlag(Direction::None)) Calm(true);
    if (CheckFlag(Direction::Left)) Blow(-1);
    if (CheckFlag(Direction::Rigth)) Blow(1);
    for (auto [mode, sign] : {std::pair{Direction::LeftNone, -1.f}, std::pair{Direction::RigthNone, 1.f}}) {
        if (!CheckFlag(mode)) continue;
        sfxBox->setActive(true);
        // One alternation per object: flagEnter blocks a second routine, so LeftNone wins over
        // RigthNone when both are listed.
        if (flagEnter) continue;
        coroutine = startRoutine(ChangeForce(intervalo, sign));
        flagEnter = true;
    }
}

void WindForce::Calm(bool withBigParticles) {
    sfxBox->setActive(false);
    area->forceMagnitude = 0;
    windParticle->simulationSpeed = calmSimulationSpeed;
    windParticle->forceOverLifetime = {0, -1};
    if (withBigParticles) windParticleBig->forceOverLifetime.x = 0;
    windParticleBig->renderMode = engine::ParticleRenderMode::None;
}

void WindForce::Blow(float sign) {
    sfxBox->setActive(true);
    area->forceMagnitude = sign * force;
    windParticle->simulationSpeed = blowingSimulationSpeed;
    windParticle->forceOverLifetime.x = sign * smallParticleForce;
    windParticleBig->forceOverLifetime.x = sign * bigParticleForce;
    windParticleBig->renderMode = engine::ParticleRenderMode::Billboard;
}

// The alternation: every waitTime, flip between blowing and calm, until the routine is stopped.
engine::Routine WindForce::ChangeForce(float waitTime, float sign) {
    while (true) {
        co_await engine::waitSeconds(waitTime);
        // The effector's force is the only record of the phase. Starting calm with force 30, sign
        // -1 and a 2 second wait, it becomes -30 at 2 s and 0 at 4 s.
        if (area->forceMagnitude == 0)
            Blow(sign);
        else
            Calm(false);
    }
}

} // namespace game
