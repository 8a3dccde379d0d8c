#pragma once
// The game's data folder: project settings, scenes, templates and records, read through the registry.
//
//   content/project.json            settings (scene list, layers, input, display)
//   content/scenes/<name>.json      {"objects": [ ...objects... ]}
//   content/templates/<name>.json   {"object": { ...one object... }}
//   content/records/<name>.json     {"type": "<record type>", ...fields...}
//
// A file nests at most 64 objects and lists deep (json_text.h); a deeper one is refused as
// "file: path: too deeply nested".
//
// Names from data (templates, records) are checked before they touch the file system: letters,
// digits, spaces, '_', '-', '.', and '/' between parts; never "..", never absolute.
#include "engine/content/load_context.h"
#include "engine/content/project_settings.h"
#include "engine/core/template.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace engine {

class TypeRegistry;
class JsonTemplate;

class Content {
  public:
    Content(std::filesystem::path root, const TypeRegistry& registry);

    // Reads project.json; errors are logged and kept in settingsErrors().
    bool loadSettings();
    const ProjectSettings& settings() const { return settings_; }
    const std::vector<LoadError>& settingsErrors() const { return settingsErrors_; }

    const std::filesystem::path& root() const { return root_; }
    const TypeRegistry& registry() const { return registry_; }

    // The scene's builder, or null after logging why (missing file, bad JSON).
    std::unique_ptr<Template> scene(const std::string& name);
    // The same, or null with the problem in `whyNot` and nothing logged.
    std::unique_ptr<JsonTemplate> readScene(const std::string& name, LoadError& whyNot);
    // A parsed template (cached), or null with the problem reported to ctx.
    std::shared_ptr<const JsonTemplate> templateNamed(const std::string& name, LoadContext& ctx);
    // A record of the given type (cached), or null with the problem reported to ctx.
    std::shared_ptr<const void> record(const std::string& name, std::type_index type, LoadContext& ctx);

    // Reads a JSON file under the content root; nullopt with the reason on failure: `why.what` is
    // "cannot be read" or "is not valid JSON: ..." with no path, or "too deeply nested" at a path.
    std::optional<Json> readJson(const std::filesystem::path& relative, LoadError& why) const;
    // The reason as a problem of the file itself ("the file cannot be read").
    static LoadError asFileProblem(LoadError why);
    static bool safeName(const std::string& name);

    // Shared helpers that field readers need (the art library for sprites, ...), one per type.
    template <class T> void provide(std::shared_ptr<T> service) { services_[typeid(T)] = std::move(service); }
    template <class T> T* service() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Guards against templates that contain themselves.
    int buildDepth = 0;

  private:
    std::filesystem::path root_;
    const TypeRegistry& registry_;
    ProjectSettings settings_;
    std::vector<LoadError> settingsErrors_;
    std::map<std::string, std::shared_ptr<const JsonTemplate>> templates_;
    std::map<std::string, std::pair<std::type_index, std::shared_ptr<const void>>> records_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
};

} // namespace engine
