/*
 * Has the stored times of a listed scene looked up while saved, the engine holding the store, is
 * alive.
 */
#include "game/persistence/save_load_manager.h"
#include "tools/designer/commands.h"

namespace designer::commands {

int TestLoadLevelTimes(ToolContext& ctx) {
    auto scene = ctx.scene();
    if (!scene) return 1;
    auto saved = ctx.openSavedProgress();
    if (!saved) return 1;
    game::SaveLoadManager::GetLevelTimes(*scene);
    return 0;
}

} // namespace designer::commands
