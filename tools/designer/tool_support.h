#pragma once
// What the commands share: their flags, the content folder, the scene they work on, the saved progress.
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/level_timer.h"
#include "game/levels/level_data.h"
#include "game/levels/level_scene.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace designer {

// A content file read keeping its key order and indentation, so that writing it back after an edit
// changes nothing but the edit.
struct EditableFile {
    std::filesystem::path path;
    nlohmann::ordered_json json;
    int indent = 2;
    bool finalNewline = true;

    // Nothing when it cannot be read (the plain read before this one has reported why).
    static std::optional<EditableFile> read(const std::filesystem::path& path);
    // Replaces the file in one step, so an interrupted write leaves the old file whole; false after
    // reporting it.
    bool write() const;
};

// The object at a path ("Rooms/R0/Min") among the objects of a built scene, found as scene references
// find it: the first in file order.
engine::GameObject* objectAt(const engine::Engine& built, const std::string& path);

struct ToolContext {
    const engine::TypeRegistry& registry;
    engine::Content& content;
    std::map<std::string, std::string> flags; // "--scene" -> "tutorial"

    const std::string* flag(const std::string& name) const;
    // The flag's value as a number; nothing (after reporting it) when it is not one or is missing.
    template <class T> std::optional<T> number(const std::string& name) const {
        const std::string* text = flag(name);
        T value{};
        if (text) {
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
            if (ec == std::errc() && end == text->data() + text->size()) return value;
        }
        engine::log::error(name + " needs a number, got '" + (text ? *text : std::string()) + "'");
        return std::nullopt;
    }

    // The scene named by --scene, when it is in the project's scene list (a name is never used as a
    // path otherwise); its file's JSON.
    std::optional<std::string> scene() const;
    std::optional<engine::Json> sceneFile(const std::string& sceneName) const;
    // The scene's first flow controller, or nothing after reporting that it is not a level scene.
    std::optional<game::LevelSceneFile> levelScene(const std::string& sceneName,
                                                   const engine::Json& sceneFile) const;
    // The scene built in an engine of its own in which nothing is notified or run, so world positions
    // and references are the game's own; null after logging every problem the scene has.
    std::unique_ptr<engine::Engine> buildScene(const std::string& sceneName,
                                               const engine::Json& sceneFile) const;

    // The level data record of that name, or null after logging every problem it has.
    std::shared_ptr<const game::LevelData> levelData(const std::string& name) const;

    // The scene's level timer as its file sets it (defaults when the scene has none).
    std::unique_ptr<game::LevelTimer> timerOf(const engine::Json& sceneFile) const;

    // An engine whose device store is the one in --save-dir (the device's own folder when not given);
    // the saved progress goes through it while it lives. Null after reporting why.
    std::unique_ptr<engine::Engine> openSavedProgress() const;
};

} // namespace designer
