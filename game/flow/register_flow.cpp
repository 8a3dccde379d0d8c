/*
 * Binds string names to members of the timer, pause, objective text, arrow and scene components,
 * so that data can set their fields and call their methods by name. The strings are separate from
 * the C++ identifiers: renaming a member leaves its string as it was, while changing a string
 * breaks data that still uses the old one.
 */
#include "game/flow/register_flow.h"

#include "engine/content/registry.h"
#include "engine/render/full_screen.h"
#include "game/flow/current_objective_text.h"
#include "game/flow/go_arrow.h"
#include "game/flow/level_timer.h"
#include "game/flow/pause_manager.h"
#include "game/flow/scene_controller.h"

namespace game {

void registerFlow(engine::TypeRegistry& registry) {
    // The running coroutine handle and the label strings are left out, as the timer rebuilds them
    // itself. The two designer commands that take a scene name are not bound either.
    registry.component<LevelTimer>("LevelTimer")
        .field("timeElapsed", &LevelTimer::timeElapsed)
        .field("pauseTimer", &LevelTimer::pauseTimer)
        .field("timeToSave", &LevelTimer::timeToSave)
        .field("clearPassword", &LevelTimer::clearPassword)
        .field("clearPasswordSetting", &LevelTimer::clearPasswordSetting)
        .field("timerText", &LevelTimer::timerText)
        .field("timerTextMin", &LevelTimer::timerTextMin)
        .field("timerTextSec", &LevelTimer::timerTextSec)
        .method("StartTimer", &LevelTimer::StartTimer)
        .method("PauseTimer", &LevelTimer::PauseTimer)
        .method("ReanudeTimer", &LevelTimer::ReanudeTimer)
        .method("StopTimer", &LevelTimer::StopTimer)
        .method("SaveClearedLevel", &LevelTimer::SaveClearedLevel);
    // Binding TogglePause and ExitLevel lets the panel's buttons reach them by name.
    // PauseIfRunning and ExitRefused are static and stay reachable from C++ only.
    registry.component<PauseManager>("PauseManager")
        .field("isPaused", &PauseManager::isPaused)
        .field("pausePanel", &PauseManager::pausePanel)
        .field("pauseButton", &PauseManager::pauseButton)
        .method("TogglePause", &PauseManager::TogglePause)
        .method("ExitLevel", &PauseManager::ExitLevel);
    registry.component<CurrentObjectiveText>("CurrentObjectiveText")
        .field("dialogueStrings", &CurrentObjectiveText::dialogueStrings)
        .field("dialogueText", &CurrentObjectiveText::dialogueText)
        .field("boxContainer", &CurrentObjectiveText::boxContainer)
        .method("ShowObjective", &CurrentObjectiveText::ShowObjective)
        .method("WriteText", &CurrentObjectiveText::WriteText);
    // The looping animation finds PlayGoSound by this name. The call counter is not bound, since
    // enabling the arrow sets it to 0.
    registry.component<GoArrow>("GoArrow").method("PlayGoSound", &GoArrow::PlayGoSound);
    using SceneReferenceType = SceneController::SceneReferenceType;
    // Gives the enumerators text names, so data can say BuildIndex or SceneName and does not
    // depend on their numeric values or order.
    registry.enumeration<SceneReferenceType>(
        "SceneReferenceType",
        {{"BuildIndex", SceneReferenceType::BuildIndex}, {"SceneName", SceneReferenceType::SceneName}});
    registry.component<SceneController>("SceneController")
        .field("sceneReferenceType", &SceneController::sceneReferenceType)
        .field("scene", &SceneController::scene)
        .sceneField("sceneName", &SceneController::sceneName)
        .sceneMethod("EndLevel", &SceneController::EndLevel)
        .sceneMethod("GoToScene", &SceneController::GoToScene);
}

} // namespace game
