/*
 * Ends objects after a delay and spawns an effect on destruction. The timed components each start
 * a routine that waits and then destroys or deactivates the object, while DestroyParticle reacts
 * to the destruction itself.
 */
#include "game/objects/lifetimes.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

// Destruction is deferred to the end of the frame, so a lifetime of 0 ends with the first frame.
void DestroyObject::onStart() {
    if (timeToDie <= 0)
        engine().destroy(gameObject());
    else
        startRoutine(Die());
}

engine::Routine DestroyObject::Die() {
    co_await engine::waitSeconds(timeToDie);
    engine().destroy(gameObject());
}

void AutoShutdownGameObject::onEnable() {
    // The override is read only here, so setting it later does not stop a countdown already
    // running.
    if (!isOverride) startRoutine(AutoShutdownCoroutine());
}

engine::Routine AutoShutdownGameObject::AutoShutdownCoroutine() {
    co_await engine::endOfFrame();
    co_await engine::waitSeconds(timeToLive);
    engine().destroy(gameObject());
}

void ParticlesAutoShutDown::onEnable() {
    if (!ps) ps = gameObject().getComponent<engine::ParticleSystem>();
    if (!ps) {
        engine::log::error("ParticlesAutoShutDown " + gameObject().name + ": no particle system");
        return;
    }
    startRoutine(ShutDown());
}

engine::Routine ParticlesAutoShutDown::ShutDown() {
    // Looping is turned off so that the effect plays a single cycle.
    ps->looping = false;
    co_await engine::endOfFrame();
    // The particle system may have gone during the frame wait, so it is tested again and the wait
    // falls to zero without it.
    co_await engine::waitSeconds(ps ? ps->duration : 0);
    if (kill)
        engine().destroy(gameObject());
    else
        gameObject().setActive(false);
}

void DestroyParticle::onDestroy() {
    if (!vfxImpact) return;
    if (engine::GameObject* o = engine().instantiate(*vfxImpact.get(), transform().position()))
        o->transform().setRotation(transform().rotation());
}

} // namespace game
