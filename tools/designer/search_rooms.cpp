/*
 * Runs the level data's own room search with settings overridden from the flags. A flag that is
 * not given leaves the setting from the record in force. Unreadable level data returns 1; a bad
 * flag value or a search that reports failure returns 2.
 */
#include "engine/content/registry.h"
#include "game/levels/level_scene.h"
#include "tools/designer/commands.h"

namespace designer::commands {
namespace {

// Turns a criterion on with the enumeration value the flag names.
template <class E> bool criterion(const ToolContext& ctx, const std::string& flag, bool& on, E& value) {
    const std::string* text = ctx.flag(flag);
    // No flag is a success that leaves on and value untouched; both are set only after the text
    // has parsed.
    if (!text) return true;
    const engine::EnumInfo* info = ctx.registry.findEnum(typeid(E));
    auto parsed = info ? info->parse(engine::Json(*text)) : std::nullopt;
    if (!parsed) {
        engine::log::error(flag + " needs one of " + (info ? info->listNames() : std::string("?")) +
                           ", got '" + *text + "'");
        return false;
    }
    on = true;
    value = static_cast<E>(*parsed);
    return true;
}

} // namespace

int Debug_SearchRooms(ToolContext& ctx) {
    auto record = ctx.levelData(game::defaultLevelDataName);
    if (!record) return 1;
    game::LevelData data = *record; // the search settings change for this run only
    // Asked first because number() reports a missing flag as an error, and this one is optional.
    if (ctx.flag("--level-index")) {
        auto index = ctx.number<int>("--level-index");
        if (!index) return 2;
        data.searchInLevelIndex = true;
        data.levelIndexToSearch = *index;
    }
    if (!criterion(ctx, "--room-type", data.searchByRoomType, data.roomTypeToSearch) ||
        !criterion(ctx, "--time-of-day", data.searchByTimeOfDay, data.timeOfDayToSearch))
        return 2;
    return data.Debug_SearchRooms() ? 0 : 2;
}

} // namespace designer::commands
