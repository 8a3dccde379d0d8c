/*
 * Walks the raw JSON of a scene to find components by type, then reads a level's rooms and record
 * name from the first flow controller. Each hit carries a readable path for messages, an
 * index-based pointer for locating it again, and the address of its JSON. Because of that address,
 * the parsed scene must outlive the results and stay unmodified.
 */
#include "game/levels/level_scene.h"

#include <algorithm>

namespace game {
namespace {

// Visits an object's own components before its children, which gives file order, depth first.
// Parts with an unexpected shape are skipped, so a malformed scene yields fewer hits, not a
// failure.
void collect(const engine::Json& objects, const std::string& parentPath, const std::string& pointer,
             const std::vector<std::string>& types, std::vector<ComponentInFile>& out) {
    if (!objects.is_array()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const engine::Json& o = objects[i];
        // Uses the position in the full array, so skipped entries still count and the pointer
        // stays right. Two siblings may share a name path, but never this pointer.
        const std::string at = pointer + "/" + std::to_string(i);
        if (!o.is_object()) continue;
        // An object without a text name appears as "Object" in paths.
        const std::string name =
            o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "Object";
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // The type must be text before it is read as a string; ComponentInFile::path relies on
        // this check having passed.
        if (o.contains("components") && o["components"].is_array())
            for (std::size_t k = 0; k < o["components"].size(); ++k)
                if (const engine::Json& c = o["components"][k];
                    c.is_object() && c.contains("type") && c["type"].is_string() &&
                    std::find(types.begin(), types.end(), c["type"].get<std::string>()) != types.end())
                    out.push_back({path, at + "/components/" + std::to_string(k), &c});
        if (o.contains("children")) collect(o["children"], path, at + "/children", types, out);
    }
}

} // namespace

std::string ComponentInFile::path() const {
    return objectPath + "." + (*json)["type"].get<std::string>();
}

std::string ComponentInFile::objectPointer() const {
    // Searches from the end, so only the component's own suffix is cut off.
    return pointer.substr(0, pointer.rfind("/components/"));
}

std::vector<ComponentInFile> componentsInScene(const engine::Json& scene,
                                               const std::vector<std::string>& types) {
    std::vector<ComponentInFile> out;
    if (scene.is_object() && scene.contains("objects")) collect(scene["objects"], "", "/objects", types, out);
    return out;
}

std::vector<ComponentInFile> componentsInScene(const engine::Json& scene, const std::string& type) {
    return componentsInScene(scene, std::vector<std::string>{type});
}

const engine::Json& LevelSceneFile::rooms() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const engine::Json none = engine::Json::array();
    const engine::Json& c = *flowController.json;
    // Returned as written, even when it is not a list; judging it is left to the reader.
    return c.contains("rooms") ? c["rooms"] : none;
}

std::string LevelSceneFile::levelDataName() const {
    const engine::Json& c = *flowController.json;
    // A levelData value that is not text falls back to the default name, just like a missing one.
    return c.contains("levelData") && c["levelData"].is_string() ? c["levelData"].get<std::string>()
                                                                 : defaultLevelDataName;
}

std::optional<LevelSceneFile> findLevelScene(const engine::Json& scene) {
    auto found = componentsInScene(scene, flowControllerType);
    if (found.empty()) return std::nullopt;
    // Any further flow controllers in the scene are ignored.
    return LevelSceneFile{found.front()};
}

// Returns whatever could be read, so a caller who needs to know about problems has to look in ctx.
RoomList readRooms(const engine::Json& rooms, engine::LoadContext& ctx) {
    RoomList out;
    engine::FieldCodec<RoomList>::read(rooms, out, ctx);
    return out;
}

} // namespace game
