/*
 * Runs one routine from creation that places copies of a template and counts the spawns for the
 * run state.
 */
#include "game/objects/spwan_object.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

void SpwanObject::onCreate() {
    schedule_cr = startRoutine(Schedule());
}

void SpwanObject::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& s) { s["objects"]["spawner"][gameObject().name] = spawned_; }, this);
}

void SpwanObject::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

engine::Routine SpwanObject::Schedule() {
    co_await engine::waitSeconds(spwanTime);
    for (;;) {
        SpawnObject();
        // Tested after the spawn, so one spawn always comes first; setting the flag during a wait
        // still lets one more through.
        if (stopSpawning) co_return;
        co_await engine::waitSeconds(spawnDelay);
    }
}

void SpwanObject::SpawnObject() {
    if (!spawnee) {
        engine::log::error("SpwanObject " + gameObject().name + ": spawnee is not set");
        return;
    }
    // instantiate is given only a position, so the rotation is copied separately.
    if (engine::GameObject* o = engine().instantiate(*spawnee.get(), transform().position()))
        o->transform().setRotation(transform().rotation());
    ++spawned_;
}

} // namespace game
