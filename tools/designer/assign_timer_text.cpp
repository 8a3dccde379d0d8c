/*
 * Fills an unset timerText with the path of the first Text label whose name suggests a timer. The
 * scene is parsed once to find the timer and the label and built once to prove it has no errors;
 * then the file is read again in editable form, changed at one key and written. A value already
 * set and a scene without a fitting label both count as success and leave the file alone.
 */
#include "tools/designer/commands.h"

#include <algorithm>
#include <cctype>

namespace designer::commands {
namespace {

// Judges the last part of the path, so a parent's name does not count: "Hud/Box/LevelTIMER" is
// tested as "leveltimer". For a root object rfind gives npos, and npos + 1 wraps to 0, which keeps
// the whole name.
bool namedLikeATimer(const std::string& objectPath) {
    std::string name = objectPath.substr(objectPath.rfind('/') + 1);
    // The parameter is unsigned char because tolower is undefined for negative values, which the
    // bytes of accented letters can be in a plain char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("timer") != std::string::npos;
}

} // namespace

// Only the hours label is looked for; the minutes and seconds labels stay as they are. A level scene
// always has root objects (its FlowController is on one), so there is always something to search.
int AssignTimerText(ToolContext& ctx) {
    auto scene = ctx.scene();
    if (!scene) return 1;
    const std::string fileName = "scenes/" + *scene + ".json";
    auto file = ctx.sceneFile(*scene);
    if (!file) return 1;
    auto level = ctx.levelScene(*scene, *file);
    if (!level) return 1;
    if (!ctx.buildScene(*scene, *file)) return 1;

    const auto timers = game::componentsInScene(*file, "LevelTimer");
    // The timer must sit on the FlowController's own object. Comparing pointers into the file, not
    // paths, tells apart two objects that share a path.
    auto timer = std::find_if(timers.begin(), timers.end(), [&](const game::ComponentInFile& t) {
        return t.objectPointer() == level->flowController.objectPointer();
    });
    if (timer == timers.end()) {
        engine::log::error(fileName + ": " + level->flowController.objectPath +
                           ": the FlowController's object has no LevelTimer");
        return 1;
    }
    // An explicit null counts as not set.
    if (timer->json->contains("timerText") && !(*timer->json)["timerText"].is_null()) return 0;

    const auto labels = game::componentsInScene(*file, "Text");
    auto label = std::find_if(labels.begin(), labels.end(),
                              [](const game::ComponentInFile& l) { return namedLikeATimer(l.objectPath); });
    if (label == labels.end()) {
        engine::log::message("FlowController no encontró ningun timer text para asignarse");
        return 0;
    }
    auto edit = EditableFile::read(ctx.content.root() / fileName);
    if (!edit) return 1;
    // The pointer found in the first parse addresses the same component in this one, since both
    // come from the same file.
    edit->json.at(nlohmann::ordered_json::json_pointer(timer->pointer))["timerText"] = label->objectPath;
    if (!edit->write()) return 1;
    engine::log::message("FlowController se autoasignó su timer text. Favor de guardar cambios");
    return 0;
}

} // namespace designer::commands
