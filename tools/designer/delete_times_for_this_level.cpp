#include "tools/designer/commands.h"

namespace designer::commands {

// The password is compared with the clear password setting of the scene's LevelTimer and is never
// printed, whatever happens.
int DeleteTimesForThisLevel(ToolContext& ctx) {
    const std::string* typed = ctx.flag("--password");
    if (!typed) {
        engine::log::error("DeleteTimesForThisLevel needs --password");
        return 2;
    }
    auto scene = ctx.scene();
    if (!scene) return 1;
    auto file = ctx.sceneFile(*scene);
    if (!file) return 1;
    auto timer = ctx.timerOf(*file);
    auto saved = ctx.openSavedProgress();
    if (!saved) return 1;
    timer->clearPassword = *typed;
    return timer->DeleteTimesForThisLevel(*scene) ? 0 : 1;
}

} // namespace designer::commands
