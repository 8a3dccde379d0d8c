#include "game/flow/scene_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/level_timer.h"
#include "game/foundation/global_values.h"

#include <cmath>

namespace game {

void SceneController::onTriggerBegin(const engine::Contact& contact) {
    if (!contact.otherObject || contact.otherObject->tag != GlobalValues::player_tag) return;
    const engine::Vec3 at = contact.otherObject->transform().position();
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
        // Broken physics, not a clear: a time saved now would be no time the player made.
        engine::log::error(
            "The player reached the level end from no finite position; the clear does not count");
        return;
    }
    SaveClearedLevel();
    if (sceneReferenceType == SceneReferenceType::SceneName)
        engine().loadScene(sceneName);
    else
        engine().loadScene(scene);
}

void SceneController::EndLevel(const std::string& _sceneName) {
    engine::log::message("debí salir del nivel");
    SaveClearedLevel();
    engine().loadScene(_sceneName);
}

void SceneController::GoToScene(const std::string& _sceneName) {
    engine().loadScene(_sceneName);
}

// The level clock lives with the flow controller; a scene without one has no level to clear.
void SceneController::SaveClearedLevel() {
    if (LevelTimer* clock = engine().findFirst<LevelTimer>()) clock->SaveClearedLevel();
}

} // namespace game
