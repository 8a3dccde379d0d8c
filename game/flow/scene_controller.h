#pragma once
// The level-end trigger, which also offers plain scene changes to buttons, authored events and timeline
// signals. When the player touches its trigger the level clock stops, the level is recorded as cleared
// with its time, and the next scene loads at once. Scene names from data go through the scene list only.
#include "engine/core/component.h"

#include <cstdint>
#include <string>

namespace game {

class SceneController : public engine::Component {
  public:
    // How the scene to load after the level is given.
    enum class SceneReferenceType : std::int32_t { BuildIndex = 0, SceneName = 1 };

    SceneReferenceType sceneReferenceType = SceneReferenceType::BuildIndex;
    int scene = 0; // the next scene's index in the scene list
    std::string sceneName;

    // Logs, saves the cleared level and loads that scene.
    void EndLevel(const std::string& _sceneName);
    void GoToScene(const std::string& _sceneName);

    void onTriggerBegin(const engine::Contact& contact) override;

  private:
    void SaveClearedLevel();
};

} // namespace game
