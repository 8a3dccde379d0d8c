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

// A refused scene name (logged by the loader) leaves the title usable rather than waiting forever.
void TitleScreen::StartGame() {
    if (loadingScene) return;
    loadingScene = true;
    AudioManager::PlaySFX(ClipId::DialogueAppear);
    loadingScene = engine().loadScene(sceneToLoad);
}

void TitleScreen::Credits() {
    if (loadingScene) return;
    loadingScene = engine().loadScene(creditsScene);
}

} // namespace game
