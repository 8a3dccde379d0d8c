#include "tools/designer/tool_support.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/flow/level_scene.h"

#include <algorithm>

namespace designer {

const std::string* ToolContext::flag(const std::string& name) const {
    auto it = flags.find(name);
    return it == flags.end() ? nullptr : &it->second;
}

std::optional<std::string> ToolContext::scene() const {
    const std::string* name = flag("--scene");
    if (!name) {
        engine::log::error("This command needs --scene NAME");
        return std::nullopt;
    }
    if (!content.loadSettings()) return std::nullopt;
    const auto& scenes = content.settings().scenes;
    if (std::find(scenes.begin(), scenes.end(), *name) == scenes.end()) {
        engine::log::error("Scene '" + *name + "' is not in the scene list of " +
                           (content.root() / "project.json").string());
        return std::nullopt;
    }
    return *name;
}

std::optional<engine::Json> ToolContext::sceneFile(const std::string& sceneName) const {
    const std::string file = "scenes/" + sceneName + ".json";
    std::string why;
    auto j = content.readJson(file, why);
    if (!j) engine::log::error(file + ": the file " + why);
    return j;
}

std::shared_ptr<const game::LevelData> ToolContext::levelData(const std::string& name) const {
    engine::LoadContext ctx(registry, "records/" + name + ".json", &content);
    auto data =
        std::static_pointer_cast<const game::LevelData>(content.record(name, typeid(game::LevelData), ctx));
    for (const auto& e : ctx.errors())
        engine::log::error(e.text());
    return ctx.ok() ? data : nullptr;
}

std::unique_ptr<game::LevelTimer> ToolContext::timerOf(const engine::Json& sceneFile) const {
    auto timer = std::make_unique<game::LevelTimer>();
    const auto found = game::componentsInScene(sceneFile, "LevelTimer");
    const engine::TypeInfo* info = registry.find(typeid(game::LevelTimer));
    if (found.empty() || !info) return timer;
    engine::LoadContext ctx(registry, "scene", &content); // the validator reports the scene's own problems
    info->readFields(timer.get(), *found.front().json, ctx, {"type", "enabled"});
    return timer;
}

std::unique_ptr<engine::Engine> ToolContext::openSavedProgress() const {
    std::filesystem::path folder;
    if (const std::string* dir = flag("--save-dir")) {
        folder = *dir;
        if (!std::filesystem::is_directory(folder)) {
            engine::log::error("The save folder '" + *dir + "' does not exist");
            return nullptr;
        }
    } else {
        folder = engine::Prefs::defaultFolder();
        if (folder.empty()) return nullptr;
    }
    auto e = std::make_unique<engine::Engine>();
    e->addSystem(std::make_unique<engine::Prefs>(folder));
    return e;
}

} // namespace designer
