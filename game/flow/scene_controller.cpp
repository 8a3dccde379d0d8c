#include "game/flow/scene_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/level_timer.h"
#include "game/foundation/global_values.h"

namespace game {

void SceneController::onTriggerBegin(const engine::Contact& contact) {
    if (!contact.otherObject || contact.otherObject->tag != GlobalValues::player_tag) return;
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
