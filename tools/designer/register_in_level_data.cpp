/*
 * Copies a level scene's rooms into the level data record the scene names, along with freshly
 * computed room groups. The rooms are read twice: as game objects, which check them and feed
 * RegisterLevel, and as ordered JSON, which is copied so that it keeps the scene's key order. Only
 * the groups are taken from the registered copy, and the data file is written last.
 */
#include "game/levels/level_scene.h"
#include "tools/designer/commands.h"

#include <algorithm>

namespace designer::commands {
namespace {

using Ordered = nlohmann::ordered_json;

Ordered groupsOf(const game::Level& level) {
    Ordered out = Ordered::array();
    for (const auto& g : level.roomGroups)
        out.push_back(
            {{"name", g.name}, {"firstRoomIndex", g.firstRoomIndex}, {"lastRoomIndex", g.lastRoomIndex}});
    return out;
}

} // namespace

int RegisterInLevelData(ToolContext& ctx) {
    auto scene = ctx.scene();
    if (!scene) return 1;
    const std::string sceneFileName = "scenes/" + *scene + ".json";
    auto file = ctx.sceneFile(*scene);
    if (!file) return 1;
    auto level = ctx.levelScene(*scene, *file);
    if (!level) return 1;

    engine::LoadContext roomsCtx(ctx.registry, sceneFileName, &ctx.content);
    auto fileRooms = roomsCtx.at(level->flowController.path() + ".rooms");
    game::RoomList rooms = game::readRooms(level->rooms(), roomsCtx);
    const std::string dataName = level->levelDataName();
    auto record = ctx.levelData(dataName);
    // The record is loaded before this check, so one run reports the problems of both the rooms
    // and the level data.
    for (const auto& e : roomsCtx.errors())
        engine::log::error(e.text());
    if (!roomsCtx.ok() || !record) return 1;

    // The record is shared and const, so the registration works on a copy.
    game::LevelData data = *record;
    data.RegisterLevel(*scene, rooms);
    const game::Level& registered = *data.GetLevelBySceneName(*scene);

    const std::filesystem::path dataFile = ctx.content.root() / "records" / (dataName + ".json");
    auto sceneText = EditableFile::read(ctx.content.root() / sceneFileName);
    auto dataText = EditableFile::read(dataFile);
    if (!sceneText || !dataText) return 1;
    const Ordered& flow = sceneText->json.at(Ordered::json_pointer(level->flowController.pointer));
    Ordered& levels = dataText->json["levels"];
    auto entry = std::find_if(levels.begin(), levels.end(),
                              [&](const Ordered& l) { return l.value("sceneName", "") == *scene; });
    if (entry == levels.end()) {
        // push_back can move the array's elements, so entry is taken again from the new end. In
        // the fixture's data nivel2 would be added this way, while tutorial would keep its title
        // and description.
        levels.push_back({{"sceneName", *scene}, {"levelTitle", ""}, {"description", ""}});
        entry = levels.end() - 1;
    }
    (*entry)["rooms"] = flow.value("rooms", Ordered::array());
    (*entry)["roomGroups"] = groupsOf(registered);
    // Times already entered for a known level are kept; a new level starts with an empty list.
    if (!entry->contains("timesToBeat")) (*entry)["timesToBeat"] = Ordered::array();

    return dataText->write() ? 0 : 1;
}

} // namespace designer::commands
