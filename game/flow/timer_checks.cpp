/*
 * Reads each listed scene's JSON and reports every LevelTimer whose clearPassword is anything but
 * an empty string, with the file and the field's path.
 */
#include "game/flow/timer_checks.h"

#include "game/levels/level_scene.h"

namespace game {

void checkTypedPasswords(engine::Content& content, engine::ValidationReport& report) {
    for (const std::string& sceneName : content.settings().scenes) {
        if (!engine::Content::safeName(sceneName)) continue;
        const std::string file = "scenes/" + sceneName + ".json";
        engine::LoadError why;
        auto scene = content.readJson(file, why);
        // A scene that can't be read adds no error here.
        if (!scene) continue;
        for (const auto& timer : componentsInScene(*scene, "LevelTimer")) {
            // A missing field counts as empty and passes; a value of another type, such as 0, is
            // reported.
            const engine::Json& typed = timer.json->value("clearPassword", engine::Json(""));
            if (!typed.is_string() || !typed.get<std::string>().empty())
                report.errors.push_back({file, timer.path() + ".clearPassword",
                                         "a typed password is never kept in a scene; leave it empty"});
        }
    }
}

} // namespace game
