/*
 * Implements what the commands build on: layout-keeping file edits, checked access to scenes and
 * level data, and engines made for a single run. A command usually goes from scene() to
 * sceneFile() and on to levelScene(), buildScene() or timerOf(), passing along the name and JSON
 * it got. Failures come back as null or an empty optional, mostly after logging, so a caller just
 * returns its exit code. The saved progress is tied to the life of the engine that
 * openSavedProgress() returns.
 */
#include "tools/designer/tool_support.h"

#include "engine/content/json_template.h"
#include "engine/content/json_text.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/art_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace designer {
namespace {

// The indentation of the file's first indented line; a file on one line stays on one line.
int indentOf(const std::string& text) {
    // An indent of -1 makes dump write everything on one line.
    const auto newline = text.find('\n');
    if (newline == std::string::npos) return -1;
    const auto first = text.find_first_not_of(' ', newline + 1);
    // For a file starting with "{", a newline and two spaces, the newline is at 1 and the first
    // other character at 4, which gives 4 - 1 - 1 = 2.
    return int((first == std::string::npos ? text.size() : first) - newline - 1);
}

} // namespace

std::optional<EditableFile> EditableFile::read(const std::filesystem::path& path) {
    // Binary mode here and in write() keeps the platform from translating line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    const std::string whole = text.str();
    engine::JsonProblem problem;
    auto json = engine::parseJsonText<nlohmann::ordered_json>(whole, problem);
    if (!json) return std::nullopt;
    return EditableFile{path, std::move(*json), indentOf(whole), !whole.empty() && whole.back() == '\n'};
}

bool EditableFile::write() const {
    // The temporary file lies beside the target, so the rename stays within one folder.
    const std::filesystem::path temp = path.string() + ".tmp";
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json.dump(indent) << (finalNewline ? "\n" : "");
        // Flushing before the test brings out errors that buffering would hide, such as a full
        // disk. The block then closes the stream before the file is renamed.
        written = bool(out.flush());
    }
    std::error_code ec;
    if (written) std::filesystem::rename(temp, path, ec);
    if (written && !ec) return true;
    // Reached when either the writing or the rename failed; the error code overload keeps a
    // missing temporary file from throwing.
    std::filesystem::remove(temp, ec);
    engine::log::error(path.string() + " could not be written");
    return false;
}

engine::GameObject* objectAt(const engine::Engine& built, const std::string& path) {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    // Several roots may share a name, so a root that lacks the rest of the path does not end the
    // search. For "Rooms/R0/Min" the head is "Rooms" and findChild gets "R0/Min".
    for (engine::GameObject* root : built.roots()) {
        if (root->name != head) continue;
        if (slash == std::string::npos) return root;
        if (engine::GameObject* found = root->findChild(std::string_view(path).substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// The result points into flags, so it holds as long as that entry does.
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
    // The settings have to be loaded before the scene list is read.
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
    engine::LoadError why;
    auto j = content.readJson(file, why);
    if (!j) engine::log::error(engine::Content::asFileProblem(why).text());
    return j;
}

std::optional<game::LevelSceneFile> ToolContext::levelScene(const std::string& sceneName,
                                                            const engine::Json& sceneFile) const {
    auto level = game::findLevelScene(sceneFile);
    if (!level)
        engine::log::error("scenes/" + sceneName + ".json has no FlowController: it is not a level scene");
    return level;
}

std::unique_ptr<engine::Engine> ToolContext::buildScene(const std::string& sceneName,
                                                        const engine::Json& sceneFile) const {
    const std::string fileName = "scenes/" + sceneName + ".json";
    if (!sceneFile.is_object() || !sceneFile.contains("objects") || !sceneFile["objects"].is_array()) {
        engine::log::error(fileName + ": (top): a scene is an object with a list \"objects\"");
        return nullptr;
    }
    const std::filesystem::path artFolder = content.root() / "art";
    // The art is loaded once per Content and then shared; a content folder without an art folder
    // goes without it.
    if (!content.service<engine::ArtLibrary>() && std::filesystem::is_directory(artFolder)) {
        auto art = std::make_shared<engine::ArtLibrary>();
        art->loadFolder(artFolder.string());
        content.provide(art);
    }
    const engine::Json& objects = sceneFile["objects"];
    const engine::JsonTemplate scene(fileName, std::vector<engine::Json>(objects.begin(), objects.end()),
                                     registry, &content);
    auto built = std::make_unique<engine::Engine>();
    built->beginBatch(); // never ended: no object is ever notified, so nothing runs
    std::vector<engine::LoadError> errors;
    scene.build(*built, nullptr, errors);
    for (const auto& e : errors)
        engine::log::error(e.text());
    // The errors are logged together, and one is enough to discard the engine, so callers never
    // get a partly loaded scene.
    return errors.empty() ? std::move(built) : nullptr;
}

std::shared_ptr<const game::LevelData> ToolContext::levelData(const std::string& name) const {
    engine::LoadContext ctx(registry, "records/" + name + ".json", &content);
    // The cast relies on the record having been requested with the type LevelData.
    auto data =
        std::static_pointer_cast<const game::LevelData>(content.record(name, typeid(game::LevelData), ctx));
    for (const auto& e : ctx.errors())
        engine::log::error(e.text());
    return ctx.ok() ? data : nullptr;
}

// Never returns null, so callers use the result unchecked. With several timers in the scene the
// first one found counts.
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
    // A folder given by flag must already exist; it is not created here.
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
    // The engine owns the Prefs, so dropping the returned engine ends access to the store.
    e->addSystem(std::make_unique<engine::Prefs>(folder));
    return e;
}

} // namespace designer
