/*
 * Checks a content folder and gathers the problems in one report instead of stopping at the first.
 * validateContent loads the settings, whose scene list the later steps use, then goes through
 * scene files, templates and records, runs the caller's extra checks and drops repeated messages.
 * Scenes and templates are also built in a throwaway Engine, which brings out problems that appear
 * only while objects are being made.
 */
#include "engine/content/validator.h"

#include "engine/content/json_template.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"

#include <algorithm>
#include <set>

namespace engine {
namespace fs = std::filesystem;

namespace {
std::vector<fs::path> jsonFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    // A missing folder counts as an empty one, not as an error.
    if (!fs::is_directory(dir, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") out.push_back(it->path());
    // Directory iteration order is unspecified; sorting keeps the report's order the same from run
    // to run.
    std::sort(out.begin(), out.end());
    return out;
}

// The file content/templates/projectiles/stone.json under content/templates becomes
// "projectiles/stone", with forward slashes on every platform.
std::string nameOf(const fs::path& file, const fs::path& dir) {
    return fs::relative(file, dir).replace_extension().generic_string();
}

// Builds the objects without a single notification, then throws them away.
void dryBuild(const JsonTemplate& t, std::vector<LoadError>& errors) {
    // While it lives, scratch is what Engine::current() returns; its destructor puts the previous
    // engine back.
    Engine scratch;
    scratch.beginBatch();
    t.build(scratch, nullptr, errors);
    // Must come before endBatch, which would notify the objects still alive. Their components were
    // never created or enabled, so destroyNow calls neither onDisable nor onDestroy on them.
    for (GameObject* r : scratch.roots())
        scratch.destroyNow(*r);
    scratch.endBatch();
}
} // namespace

ValidationReport validateContent(Content& content, const std::vector<ContentCheck>& extra) {
    ValidationReport report;
    content.loadSettings();
    report.errors = content.settingsErrors();
    const fs::path root = content.root();

    const auto& scenes = content.settings().scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const fs::path file = root / "scenes" / (scenes[i] + ".json");
        if (!Content::safeName(scenes[i]))
            report.errors.push_back({"project.json", "scenes[" + std::to_string(i) + "]",
                                     "'" + scenes[i] + "' cannot be a file name"});
        else if (!fs::exists(file))
            report.errors.push_back({"project.json", "scenes[" + std::to_string(i) + "]",
                                     "no file scenes/" + scenes[i] + ".json"});
        // Each copy is reported at its own index: ["A", "B", "A"] adds one entry for scenes[0] and
        // one for scenes[2].
        if (std::count(scenes.begin(), scenes.end(), scenes[i]) > 1)
            report.errors.push_back(
                {"project.json", "scenes[" + std::to_string(i) + "]", "'" + scenes[i] + "' is listed twice"});
    }

    // Goes by the files on disk, so a scene that is not in the scene list is checked as well.
    for (const fs::path& file : jsonFiles(root / "scenes")) {
        ++report.scenes;
        const auto errors = validateScene(content, nameOf(file, root / "scenes"));
        report.errors.insert(report.errors.end(), errors.begin(), errors.end());
    }

    for (const fs::path& file : jsonFiles(root / "templates")) {
        ++report.templates;
        const std::string name = nameOf(file, root / "templates");
        LoadContext ctx(content.registry(), "templates/" + name + ".json", &content);
        // Loading problems collect in ctx, while build problems go straight to the report.
        if (auto t = content.templateNamed(name, ctx)) dryBuild(*t, report.errors);
        report.errors.insert(report.errors.end(), ctx.errors().begin(), ctx.errors().end());
    }

    for (const fs::path& file : jsonFiles(root / "records")) {
        ++report.records;
        const std::string name = nameOf(file, root / "records");
        const std::string rel = "records/" + name + ".json";
        LoadContext ctx(content.registry(), rel, &content);
        LoadError why;
        // The raw JSON is read first because the type it names is needed to ask for the record.
        auto j = content.readJson(rel, why);
        if (!j)
            ctx.add(Content::asFileProblem(why));
        else if (!j->is_object() || !j->contains("type") || !(*j)["type"].is_string())
            ctx.error("a record needs a \"type\"");
        else if (const TypeInfo* info = content.registry().find((*j)["type"].get<std::string>());
                 !info || !info->make) {
            // A component's type name also ends up here: the registry finds it, but it has no
            // make.
            auto at = ctx.at("type");
            ctx.error("unknown record type '" + (*j)["type"].get<std::string>() + "'");
        } else {
            content.record(name, info->type, ctx);
        }
        report.errors.insert(report.errors.end(), ctx.errors().begin(), ctx.errors().end());
    }

    for (const auto& check : extra)
        check(content, report);

    // A template used in several places reports its problems once.
    std::set<std::string> seen;
    std::erase_if(report.errors, [&](const LoadError& e) { return !seen.insert(e.text()).second; });
    return report;
}

std::vector<LoadError> validateScene(Content& content, const std::string& name) {
    LoadError whyNot;
    auto scene = content.readScene(name, whyNot);
    if (!scene) return {whyNot};
    std::vector<LoadError> errors;
    dryBuild(*scene, errors);
    return errors;
}

} // namespace engine
