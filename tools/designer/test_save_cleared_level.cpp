/*
 * Stores a clear time for a scene through a LevelTimer filled from the scene's file. --time
 * replaces the file's timeToSave after a check, and the store is opened only once the input has
 * passed.
 */
#include "game/persistence/save_load_manager.h"
#include "tools/designer/commands.h"

namespace designer::commands {

int TestSaveClearedLevel(ToolContext& ctx) {
    auto scene = ctx.scene();
    if (!scene) return 1;
    auto file = ctx.sceneFile(*scene);
    if (!file) return 1;
    auto timer = ctx.timerOf(*file);
    if (ctx.flag("--time")) {
        auto time = ctx.number<float>("--time");
        if (!time) return 2;
        if (!game::SaveLoadManager::IsClearTime(*time)) {
            engine::log::error("--time needs a finite number of seconds, 0 or more, got '" +
                               *ctx.flag("--time") + "'");
            return 2;
        }
        timer->timeToSave = *time;
    }
    // Must stay alive until the call below is done, as the saved progress goes through it.
    auto saved = ctx.openSavedProgress();
    if (!saved) return 1;
    timer->TestSaveClearedLevel(*scene);
    return 0;
}

} // namespace designer::commands
