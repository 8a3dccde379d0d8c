#pragma once
// The validator's checks of levels (umbral --validate), beyond what reading the files already reports.
#include "engine/content/validator.h"
#include "game/levels/level.h"

#include <string>
#include <vector>

namespace game {

// A level needs a room to start in, and a Defense room needs its waves. `path` leads to the list.
void checkRooms(const RoomList& rooms, const std::string& file, const std::string& path,
                std::vector<engine::LoadError>& errors);

// Every LevelData record: the rooms of each level, and the room groups the file lists against those the
// grouping rule makes of its rooms (the stage-select map needs one point per group).
void checkLevelData(engine::Content& content, engine::ValidationReport& report);

// Every scene of the scene list that has a flow controller: its rooms, and that the level data it names
// holds the same rooms for it once the level is registered there.
void checkLevelScenes(engine::Content& content, engine::ValidationReport& report);

} // namespace game
