/*
 * While enabled, it holds one listener on the Menu for focus moves and one on each of the Menu's
 * buttons for clicks; onDisable takes them off again, so re-enabling doesn't double the sounds.
 */
#include "game/ui/menu_sounds.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/menu.h"
#include "game/audio/audio_manager.h"

namespace game {

void MenuSounds::onEnable() {
    auto* menu = gameObject().getComponent<engine::Menu>();
    if (!menu) {
        engine::log::error("MenuSounds on " + gameObject().name +
                           " has no Menu beside it: the panel stays silent");
        return;
    }
    moved_ = menu->onFocusMoved.add([this] { AudioManager::PlaySFX(moveSound); }, this);
    // Buttons the Menu gains later are picked up only at the next enable.
    for (engine::Button* b : menu->buttons())
        chosen_.emplace_back(b, b->onClick.add([this] { AudioManager::PlaySFX(chooseSound); }, this));
}

void MenuSounds::onDisable() {
    if (auto* menu = gameObject().getComponent<engine::Menu>()) menu->onFocusMoved.remove(moved_);
    for (auto& [button, id] : chosen_)
        if (engine::Button* b = button.get()) b->onClick.remove(id);
    chosen_.clear();
}

} // namespace game
