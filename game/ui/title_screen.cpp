#include "game/ui/title_screen.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "game/audio/audio_manager.h"

namespace game {

void TitleScreen::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            state["title"] = {{"loadingScene", loadingScene}};
        },
        this);
}

void TitleScreen::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void TitleScreen::StartGame() {
    if (loadingScene) return;
    loadingScene = true;
    AudioManager::PlaySFX(ClipId::DialogueAppear);
    engine().loadScene(sceneToLoad);
}

void TitleScreen::Credits() {
    if (loadingScene) return;
    loadingScene = true;
    engine().loadScene(creditsScene);
}

} // namespace game
