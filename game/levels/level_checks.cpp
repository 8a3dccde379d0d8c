/*
 * Compares what level files say with what the loaded rooms imply and adds the differences to the
 * validation report. Records and scenes are each looked at twice: once through the registry, to
 * get real Room objects, and once as raw JSON, to see what was actually written. checkRooms serves
 * both passes, while checkGroups applies to records alone. Files that cannot be read, or lack the
 * expected lists, are passed over here without a message.
 */
#include "game/levels/level_checks.h"

#include "engine/content/content.h"
#include "game/levels/level_data.h"
#include "game/levels/level_scene.h"

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

// Ends the messages about groups or rooms that have drifted apart, so the reader gets the command
// with the scene name filled in.
std::string regroupHint(const std::string& sceneName) {
    return "run umbral tool RegisterInLevelData --scene " + sceneName;
}

std::string groups(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " room group" : " room groups");
}

// Gives text such as "Group B of rooms 2 to 4".
std::string describe(const RoomGroup& g) {
    return g.name + " of rooms " + std::to_string(g.firstRoomIndex) + " to " +
           std::to_string(g.lastRoomIndex);
}

// The object test comes first because value() may only be called on an object. A missing key
// yields a null JSON value, which equals neither a string nor a number, so an incomplete group
// counts as different.
bool sameGroup(const engine::Json& written, const RoomGroup& g) {
    return written.is_object() && written.value("name", engine::Json()) == g.name &&
           written.value("firstRoomIndex", engine::Json()) == g.firstRoomIndex &&
           written.value("lastRoomIndex", engine::Json()) == g.lastRoomIndex;
}

// Expects writtenLevel and level to be the same entry, one raw and one loaded. The loaded groups
// were rebuilt from the rooms, so they are the measure and the written ones are what gets
// reported.
void checkGroups(const engine::Json& writtenLevel, const Level& level, const std::string& file,
                 const std::string& path, std::vector<engine::LoadError>& errors) {
    static const engine::Json none = engine::Json::array();
    // Both outcomes are const lvalues of one type, so the reference binds to existing JSON and
    // copies nothing. A level without a roomGroups list is treated as listing zero groups.
    const engine::Json& written = writtenLevel.contains("roomGroups") && writtenLevel["roomGroups"].is_array()
                                      ? writtenLevel["roomGroups"]
                                      : none;
    // With different counts the entries no longer pair up by index, so one message replaces a
    // string of mismatches. It also keeps the loop below within both lists.
    if (written.size() != level.roomGroups.size()) {
        errors.push_back({file, path + ".roomGroups",
                          "lists " + groups(written.size()) + ", but the rooms make " +
                              groups(level.roomGroups.size()) + "; " + regroupHint(level.sceneName)});
        return;
    }
    for (std::size_t k = 0; k < written.size(); ++k)
        if (!sameGroup(written[k], level.roomGroups[k]))
            errors.push_back(
                {file, path + ".roomGroups[" + std::to_string(k) + "]",
                 "the rooms make " + describe(level.roomGroups[k]) + "; " + regroupHint(level.sceneName)});
}

// Finds records by their written "type" text, without building them. A missing records folder
// gives an empty list, and a file that is not a readable JSON object is left out.
std::vector<std::string> recordsOfType(const std::filesystem::path& records, const std::string& type,
                                       engine::Content& content) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(records, ec)) return out;
    // The error-code forms end the walk on a failure to open or advance instead of throwing; names
    // gathered by then are kept.
    for (auto it = std::filesystem::recursive_directory_iterator(records, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // The name is the path below the records folder without its extension, with forward
        // slashes on every platform: records/a/b.json becomes "a/b".
        const std::string name =
            std::filesystem::relative(it->path(), records).replace_extension().generic_string();
        engine::LoadError why;
        auto j = content.readJson("records/" + name + ".json", why);
        if (j && j->is_object() && j->value("type", engine::Json()) == type) out.push_back(name);
    }
    // Directory order is unspecified, so sorting keeps the report in the same order from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Adds one error per problem and goes on, so a single run lists every room at fault. The pointers
// in the list must not be null; the Room reader ensures that for rooms read from data.
void checkRooms(const RoomList& rooms, const std::string& file, const std::string& path,
                std::vector<engine::LoadError>& errors) {
    if (rooms.empty()) errors.push_back({file, path, "a level needs at least one room to start in"});
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const Room& room = *rooms[i];
        // A wave record that is named but unreadable is reported where it is read.
        if (room.roomType == RoomType::Defense && room.waveData.name.empty())
            errors.push_back({file, path + "[" + std::to_string(i) + "].waveData",
                              "a Defense room needs wave data, or no wave starts in it"});
    }
}

void checkLevelData(engine::Content& content, engine::ValidationReport& report) {
    for (const std::string& name : recordsOfType(content.root() / "records", "LevelData", content)) {
        const std::string file = "records/" + name + ".json";
        // Loading problems collect in this local context and are not copied into the report here.
        engine::LoadContext ctx(content.registry(), file, &content);
        // The cast itself checks nothing; it relies on record() having been asked for the
        // LevelData type.
        auto data = std::static_pointer_cast<const LevelData>(content.record(name, typeid(LevelData), ctx));
        engine::LoadError why;
        auto written = content.readJson(file, why);
        if (!data || !written || !(*written).contains("levels") || !(*written)["levels"].is_array()) continue;
        const engine::Json& writtenLevels = (*written)["levels"];
        // Index i must mean the same level in both lists, since groups are compared entry by
        // entry. Stopping at the shorter list keeps both lookups in range.
        for (std::size_t i = 0; i < data->levels.size() && i < writtenLevels.size(); ++i) {
            const std::string path = "levels[" + std::to_string(i) + "]";
            checkRooms(data->levels[i].rooms, file, path + ".rooms", report.errors);
            checkGroups(writtenLevels[i], data->levels[i], file, path, report.errors);
        }
    }
}

// Starts from the scene files and looks up the record each one names, the opposite direction from
// checkLevelData. A scene that its record does not list yet passes without a message.
void checkLevelScenes(engine::Content& content, engine::ValidationReport& report) {
    for (const std::string& sceneName : content.settings().scenes) {
        if (!engine::Content::safeName(sceneName)) continue; // the scene list check reports it
        const std::string file = "scenes/" + sceneName + ".json";
        engine::LoadError why;
        auto scene = content.readJson(file, why);
        if (!scene) continue;
        // The result points into *scene, so scene has to stay alive and unchanged while level is
        // used.
        auto level = findLevelScene(*scene);
        if (!level) continue;
        const std::string roomsPath = level->flowController.path() + ".rooms";

        engine::LoadContext ctx(content.registry(), file, &content); // reading problems are the scene's own
        checkRooms(readRooms(level->rooms(), ctx), file, roomsPath, report.errors);

        const std::string dataName = level->levelDataName();
        if (!engine::Content::safeName(dataName)) continue;
        auto data = content.readJson("records/" + dataName + ".json", why);
        if (!data || !data->contains("levels") || !(*data)["levels"].is_array()) continue;
        for (const auto& registered : (*data)["levels"]) {
            if (!registered.is_object() || registered.value("sceneName", engine::Json()) != sceneName)
                continue;
            // This compares the JSON as written, not the loaded rooms: a field spelled out with
            // its default value on one side and left out on the other counts as a difference. A
            // registered level with no rooms key is compared as an empty list.
            if (registered.value("rooms", engine::Json::array()) != level->rooms())
                report.errors.push_back({file, roomsPath,
                                         "differs from the rooms of '" + sceneName + "' in records/" +
                                             dataName + ".json; " + regroupHint(sceneName)});
            // Only the first entry for the scene counts, the same one GetLevelBySceneName would
            // return.
            break;
        }
    }
}

} // namespace game
