#include "game/flow/level_scene.h"
#include "tools/designer/commands.h"

#include <algorithm>
#include <fstream>

namespace designer::commands {
namespace {

using Ordered = nlohmann::ordered_json; // edits keep the order of everything else in the file

std::optional<Ordered> readOrdered(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    try {
        if (in) return Ordered::parse(in);
    } catch (const Ordered::parse_error&) {
    }
    return std::nullopt; // the plain read before this one has reported why
}

Ordered groupsOf(const game::Level& level) {
    Ordered out = Ordered::array();
    for (const auto& g : level.roomGroups)
        out.push_back(
            {{"name", g.name}, {"firstRoomIndex", g.firstRoomIndex}, {"lastRoomIndex", g.lastRoomIndex}});
    return out;
}

// Replaces the file in one step, so an interrupted write leaves the old file whole.
bool writeWhole(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

} // namespace

int RegisterInLevelData(ToolContext& ctx) {
    auto scene = ctx.scene();
    if (!scene) return 1;
    const std::string sceneFileName = "scenes/" + *scene + ".json";
    auto file = ctx.sceneFile(*scene);
    if (!file) return 1;
    auto level = game::findLevelScene(*file);
    if (!level) {
        engine::log::error(sceneFileName + " has no FlowController: it is not a level scene");
        return 1;
    }

    engine::LoadContext roomsCtx(ctx.registry, sceneFileName, &ctx.content);
    auto fileRooms = roomsCtx.at(level->flowController.path() + ".rooms");
    game::RoomList rooms = game::readRooms(level->rooms(), roomsCtx);
    const std::string dataName = level->levelDataName();
    auto record = ctx.levelData(dataName);
    for (const auto& e : roomsCtx.errors())
        engine::log::error(e.text());
    if (!roomsCtx.ok() || !record) return 1;

    game::LevelData data = *record;
    data.RegisterLevel(*scene, rooms);
    const game::Level& registered = *data.GetLevelBySceneName(*scene);

    const std::filesystem::path dataFile = ctx.content.root() / "records" / (dataName + ".json");
    auto sceneText = readOrdered(ctx.content.root() / sceneFileName);
    auto dataText = readOrdered(dataFile);
    if (!sceneText || !dataText) return 1;
    const Ordered& flow = sceneText->at(Ordered::json_pointer(level->flowController.pointer));
    Ordered& levels = (*dataText)["levels"];
    auto entry = std::find_if(levels.begin(), levels.end(),
                              [&](const Ordered& l) { return l.value("sceneName", "") == *scene; });
    if (entry == levels.end()) {
        levels.push_back({{"sceneName", *scene}, {"levelTitle", ""}, {"description", ""}});
        entry = levels.end() - 1;
    }
    (*entry)["rooms"] = flow.value("rooms", Ordered::array());
    (*entry)["roomGroups"] = groupsOf(registered);
    if (!entry->contains("timesToBeat")) (*entry)["timesToBeat"] = Ordered::array();

    if (!writeWhole(dataFile, dataText->dump(2) + "\n")) {
        engine::log::error(dataFile.string() + " could not be written");
        return 1;
    }
    return 0;
}

} // namespace designer::commands
