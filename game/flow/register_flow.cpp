#include "game/flow/register_flow.h"

#include "engine/content/registry.h"
#include "game/flow/level_timer.h"

namespace game {

void registerFlow(engine::TypeRegistry& registry) {
    registry.component<LevelTimer>("LevelTimer")
        .field("timeElapsed", &LevelTimer::timeElapsed)
        .field("pauseTimer", &LevelTimer::pauseTimer)
        .field("timeToSave", &LevelTimer::timeToSave)
        .field("clearPassword", &LevelTimer::clearPassword)
        .field("clearPasswordSetting", &LevelTimer::clearPasswordSetting)
        .method("StartTimer", &LevelTimer::StartTimer)
        .method("PauseTimer", &LevelTimer::PauseTimer)
        .method("ReanudeTimer", &LevelTimer::ReanudeTimer)
        .method("StopTimer", &LevelTimer::StopTimer)
        .method("SaveClearedLevel", &LevelTimer::SaveClearedLevel);
}

} // namespace game
