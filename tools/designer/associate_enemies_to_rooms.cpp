/*
 * Works out which enemies stand in which room and rewrites the rooms' containedEnemies lists.
 * Positions and camera bounds come from the built scene, where parents' transforms are applied,
 * while the edit goes into a separate parse that keeps the file's layout. The two are matched by
 * room index, and the file is written once, after the last room.
 */
#include "game/enemies/enemy.h"
#include "game/flow/flow_controller.h"
#include "tools/designer/commands.h"

#include <algorithm>

namespace designer::commands {
namespace {

struct PlacedEnemy {
    std::string path; // how the room refers to it
    engine::Vec2 position;
};

// How a scene file names the object: its name after its parents' names.
std::string pathOf(const engine::GameObject& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name : o.name;
}

// Every object carrying an enemy hub (or one of its kinds) once, in file order, where the built scene
// puts it.
std::vector<PlacedEnemy> enemiesOf(const engine::Engine& built) {
    std::vector<PlacedEnemy> out;
    // An object with both an Enemy and a Patrulla turns up twice here, so paths already listed are
    // skipped.
    for (const game::Enemy* enemy : built.findAll<game::Enemy>(true)) {
        const std::string path = pathOf(enemy->gameObject());
        const bool listed =
            std::any_of(out.begin(), out.end(), [&](const PlacedEnemy& e) { return e.path == path; });
        if (!listed) out.push_back({path, engine::Vec2(enemy->transform().position())});
    }
    return out;
}

// Needs min to be the lower corner on both axes; with the corners swapped no point passes. For min
// (0, 0) and max (10, 5) the point (10, 5) is inside.
bool inside(engine::Vec2 p, engine::Vec2 min, engine::Vec2 max) {
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
}

} // namespace

// Each room holds the enemies standing in its camera area, borders included; areas may overlap.
int AssociateEnemiesToRooms(ToolContext& ctx) {
    auto scene = ctx.scene();
    if (!scene) return 1;
    const std::string fileName = "scenes/" + *scene + ".json";
    auto file = ctx.sceneFile(*scene);
    if (!file) return 1;
    auto level = ctx.levelScene(*scene, *file);
    if (!level) return 1;
    auto built = ctx.buildScene(*scene, *file);
    if (!built) return 1;

    const std::string& flowPath = level->flowController.objectPath;
    // The lookup returns the first object with this path, which may be a namesake of the
    // FlowController's object; the missing component below reveals that.
    engine::GameObject* flowObject = objectAt(*built, flowPath);
    auto* flow = flowObject->getComponent<game::FlowController>();
    if (!flow) {
        engine::log::error(fileName + ": " + flowPath +
                           ": another object of this path comes first; give the FlowController's object a "
                           "path of its own");
        return 1;
    }
    const std::vector<PlacedEnemy> enemies = enemiesOf(*built);

    auto edit = EditableFile::read(ctx.content.root() / fileName);
    if (!edit) return 1;
    // A reference into edit's JSON, so the changes made through it are what edit->write() saves.
    nlohmann::ordered_json& flowJson =
        edit->json.at(nlohmann::ordered_json::json_pointer(level->flowController.pointer));
    for (std::size_t i = 0; i < flow->rooms.size(); ++i) {
        const game::CamBounds& area = flow->rooms[i]->camBounds;
        if (!area.minBound || !area.maxBound) {
            engine::log::error(fileName + ": " + level->flowController.path() + ".rooms[" +
                               std::to_string(i) +
                               "].camBounds: needs a minBound and a maxBound to hold enemies");
            // Rooms before this one are already changed in memory, but leaving before the write
            // keeps the file as it was.
            return 1;
        }
        const engine::Vec2 min(area.minBound->transform().position());
        const engine::Vec2 max(area.maxBound->transform().position());
        // Starts empty for each room, so old entries go and a room without enemies gets an empty
        // list.
        auto contained = nlohmann::ordered_json::array();
        for (const PlacedEnemy& e : enemies)
            if (inside(e.position, min, max)) contained.push_back(e.path);
        flowJson["rooms"][i]["containedEnemies"] = std::move(contained);
    }
    if (!edit->write()) return 1;
    engine::log::message("Enemies (re)associated to rooms in " + *scene);
    return 0;
}

} // namespace designer::commands
