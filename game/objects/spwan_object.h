#pragma once
// Spawns its template at its own place first after `spwanTime` seconds, then every `spawnDelay`
// seconds; with `stopSpawning` the first spawn is the last.
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class SpwanObject : public engine::Component {
  public:
    engine::TemplateRef spawnee;
    bool stopSpawning = false;
    float spwanTime = 0;
    float spawnDelay = 1;

    int GetSpawnCount() const { return spawned_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void SpawnObject();
    engine::Routine Schedule();

    int spawned_ = 0;
    engine::RoutineHandle schedule_cr;
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
