#pragma once
// Every level of the game, in the order of the stage-select map, with the designer's room search.
// One record for the whole game: content/records/levels.json.
#include "game/levels/level.h"

#include <string>
#include <vector>

namespace game {

struct LevelData {
    std::vector<Level> levels;

    // The room search (Debug_SearchRooms) and nothing else reads these.
    bool searchInLevelIndex = false;
    int levelIndexToSearch = 0;
    bool searchByRoomType = false;
    RoomType roomTypeToSearch = RoomType::Platformer;
    bool searchByTimeOfDay = false;
    TimeOfDay timeOfDayToSearch = TimeOfDay::Day;

    // Replaces the rooms of the level of that scene and regroups, or adds the level (and logs it).
    void RegisterLevel(const std::string& _sceneName, RoomList _rooms);
    // The first level of that scene, by exact (case-sensitive) name; null when there is none.
    Level* GetLevelBySceneName(const std::string& _sceneName);
    const Level* GetLevelBySceneName(const std::string& _sceneName) const;
    // Logs every room that matches the search settings, or that none did; false (after logging it) when
    // levelIndexToSearch is used and is not the index of a level.
    bool Debug_SearchRooms() const;
};

} // namespace game
