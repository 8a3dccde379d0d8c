/*
 * Keeps the list of levels keyed by scene name and searches their rooms for the designer.
 * Registering goes through the same lookup as everyone else's queries, so a known scene is updated
 * in place and keeps its position, title and times. The search only reads the levels and writes
 * its results to the log.
 */
#include "game/levels/level_data.h"

#include "engine/core/log.h"

#include <algorithm>

namespace game {

void LevelData::RegisterLevel(const std::string& _sceneName, RoomList _rooms) {
    if (Level* known = GetLevelBySceneName(_sceneName)) {
        known->UpdateRooms(std::move(_rooms));
        return;
    }
    // Adding can move the whole vector, so Level pointers obtained earlier from
    // GetLevelBySceneName must not be used after a new level is registered.
    Level& added = levels.emplace_back();
    added.sceneName = _sceneName;
    added.UpdateRooms(std::move(_rooms));
    engine::log::message("New level registered: " + _sceneName);
}

namespace {
// Levels is deduced as a const or a plain vector, so one body returns const Level* or Level* to
// match the caller.
template <class Levels> auto* findByScene(Levels& levels, const std::string& sceneName) {
    auto it =
        std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.sceneName == sceneName; });
    return it == levels.end() ? nullptr : &*it;
}
} // namespace

Level* LevelData::GetLevelBySceneName(const std::string& _sceneName) {
    return findByScene(levels, _sceneName);
}

const Level* LevelData::GetLevelBySceneName(const std::string& _sceneName) const {
    return findByScene(levels, _sceneName);
}

// The two criteria widen the search: with both switched on, a room matching either one is
// reported. With both off nothing can match, and the log says so.
bool LevelData::Debug_SearchRooms() const {
    std::vector<const Level*> searched;
    if (searchInLevelIndex) {
        // Checked before the index is used below; with three levels, 0 to 2 pass while -1 and 3
        // are refused.
        if (levelIndexToSearch < 0 || levelIndexToSearch >= static_cast<int>(levels.size())) {
            engine::log::error("levelIndexToSearch " + std::to_string(levelIndexToSearch) +
                               " is not the index of a level (there are " + std::to_string(levels.size()) +
                               ")");
            return false;
        }
        searched.push_back(&levels[levelIndexToSearch]);
    } else {
        for (const Level& l : levels)
            searched.push_back(&l);
    }

    bool found = false;
    auto report = [&](const std::string& what, const Level& level, std::size_t i) {
        engine::log::message(what + " room found: " + level.sceneName + ", room index " + std::to_string(i));
        found = true;
    };
    for (const Level* level : searched) {
        for (std::size_t i = 0; i < level->rooms.size(); ++i) {
            const Room& room = *level->rooms[i];
            const bool timeMatches = searchByTimeOfDay && room.timeOfDay == timeOfDayToSearch;
            // Type is tested first so that a room matching both criteria gives one line, not two.
            // A night stealth room then logs as "Night, Stealth room found", and one matching only
            // by type as "Stealth room found".
            if (searchByRoomType && room.roomType == roomTypeToSearch) {
                const std::string type = RoomTypeName(room.roomType);
                // The parentheses build a std::string first; two plain character pointers could
                // not be added.
                report(timeMatches ? TimeOfDayName(room.timeOfDay) + (", " + type) : type, *level, i);
            } else if (timeMatches) {
                report(TimeOfDayName(room.timeOfDay), *level, i);
            }
        }
    }
    if (!found) engine::log::message("No rooms found under those criteria");
    // An empty result still counts as a completed search; only a bad index returns false.
    return true;
}

} // namespace game
