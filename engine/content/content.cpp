/*
 * Loads the JSON files below one root folder and turns them into settings, scene builders,
 * templates and records. File access goes through readJson, which describes a failure as a
 * LoadError that the callers log, hand back or put into the LoadContext of whoever asked.
 * Templates and records are kept by name once loaded; a failed load is not kept, so the next
 * request reads the file again. A name is checked by safeName before a path made from it is
 * opened.
 */
#include "engine/content/content.h"

#include "engine/content/json_template.h"
#include "engine/content/json_text.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"

#include <fstream>
#include <sstream>

namespace engine {

Content::Content(std::filesystem::path root, const TypeRegistry& registry)
    : root_(std::move(root)), registry_(registry) {}

// A trailing '/' gives getline no last empty part, so both ends are tested first. The loop then
// looks at whole parts: "a//b" and "a/../b" are refused, while "enemies/bat.v2" and "a..b" pass.
bool Content::safeName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.back() == '/') return false;
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-./") !=
        std::string::npos)
        return false;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

std::optional<Json> Content::readJson(const std::filesystem::path& relative, LoadError& why) const {
    why = {relative.generic_string(), "", ""};
    std::ifstream in(root_ / relative, std::ios::binary);
    std::stringstream text;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file also counts
    // as one that cannot be read.
    if (!in || !(text << in.rdbuf())) {
        why.what = "cannot be read";
        return std::nullopt;
    }
    JsonProblem problem;
    auto j = parseJsonText(text.str(), problem);
    if (!j) {
        why.path = problem.path;
        why.what = problem.tooDeep ? problem.what : "is not valid JSON: " + problem.what;
    }
    return j;
}

// Only a problem without a path concerns the file as a whole; one with a path already points at a
// place inside the JSON and stays unchanged.
LoadError Content::asFileProblem(LoadError why) {
    if (why.path.empty()) why.what = "the file " + why.what;
    return why;
}

bool Content::loadSettings() {
    settingsErrors_.clear();
    LoadError why;
    // If the file cannot be read or parsed, settings_ keeps its former values. Otherwise it is
    // replaced, even when some keys were reported as wrong.
    auto j = readJson("project.json", why);
    LoadContext ctx(registry_, "project.json", this);
    if (!j)
        ctx.add(asFileProblem(why));
    else
        settings_ = parseProjectSettings(*j, ctx);
    settingsErrors_ = ctx.errors();
    for (const auto& e : settingsErrors_)
        log::error(e.text());
    return settingsErrors_.empty();
}

std::unique_ptr<Template> Content::scene(const std::string& name) {
    LoadError whyNot;
    auto scene = readScene(name, whyNot);
    if (!scene) log::error(whyNot.text());
    return scene;
}

std::unique_ptr<JsonTemplate> Content::readScene(const std::string& name, LoadError& whyNot) {
    const std::string file = "scenes/" + name + ".json";
    if (!safeName(name)) {
        // With the file left empty, LoadError::text() prints this sentence alone, without a "file:
        // path:" prefix.
        whyNot = {"", "", "Scene '" + name + "' has a name that cannot be a file name"};
        return nullptr;
    }
    LoadError why;
    auto j = readJson(file, why);
    if (!j) {
        whyNot = asFileProblem(why);
        return nullptr;
    }
    if (!j->is_object() || !j->contains("objects") || !(*j)["objects"].is_array()) {
        whyNot = {file, "", "a scene is an object with a list \"objects\""};
        return nullptr;
    }
    std::vector<Json> objects((*j)["objects"].begin(), (*j)["objects"].end());
    return std::make_unique<JsonTemplate>(file, std::move(objects), registry_, this);
}

std::shared_ptr<const JsonTemplate> Content::templateNamed(const std::string& name, LoadContext& ctx) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    if (!safeName(name)) {
        ctx.error("'" + name + "' is not a valid template name");
        return nullptr;
    }
    const std::string file = "templates/" + name + ".json";
    LoadError why;
    auto j = readJson(file, why);
    if (!j) {
        // A missing or malformed file is reported at the place that asked for the template;
        // nesting too deep is reported with the template's own file and path.
        if (why.path.empty())
            ctx.error("the template '" + name + "' (" + file + ") " + why.what);
        else
            ctx.add(why);
        return nullptr;
    }
    if (!j->is_object() || !j->contains("object") || !(*j)["object"].is_object()) {
        ctx.error("the template file " + file + " must be an object with one \"object\"");
        return nullptr;
    }
    auto tpl = std::make_shared<const JsonTemplate>(file, std::vector<Json>{(*j)["object"]}, registry_, this);
    templates_[name] = tpl;
    return tpl;
}

std::shared_ptr<const void> Content::record(const std::string& name, std::type_index type, LoadContext& ctx) {
    // The key is the name alone, so the type is stored beside the value. A name loaded as one type
    // and then requested as another gets an error, not a pointer to the wrong type.
    if (auto it = records_.find(name); it != records_.end()) {
        if (it->second.first == type) return it->second.second;
        ctx.error("the record '" + name + "' is of another type");
        return nullptr;
    }
    if (!safeName(name)) {
        ctx.error("'" + name + "' is not a valid record name");
        return nullptr;
    }
    const TypeInfo* info = registry_.find(type);
    if (!info || !info->make) {
        ctx.error("this kind of record is not registered");
        return nullptr;
    }
    const std::string file = "records/" + name + ".json";
    LoadError why;
    auto j = readJson(file, why);
    if (!j) {
        if (why.path.empty())
            ctx.error("the record '" + name + "' (" + file + ") " + why.what);
        else
            ctx.add(why);
        return nullptr;
    }
    if (!j->is_object() || !j->contains("type") || (*j)["type"] != info->name) {
        ctx.error("the record " + file + " is not a " + info->name);
        return nullptr;
    }
    // A separate context makes field errors name the record's file and not the file that refers to
    // it. They are copied to the caller, but the record is still cached and returned.
    LoadContext inner(registry_, file, this);
    auto value = info->make();
    info->readFields(value.get(), *j, inner, {"type"});
    for (const auto& e : inner.errors())
        ctx.add(e);
    // std::type_index has no default constructor, so operator[] of the map would not compile here.
    records_.insert_or_assign(name,
                              std::make_pair(std::type_index(type), std::shared_ptr<const void>(value)));
    return value;
}

} // namespace engine
