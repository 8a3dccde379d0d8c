#pragma once
// The enumerations of levels and rooms.
#include <cstdint>

namespace game {

// The rules of a room while the player is in it.
enum class RoomType : std::int32_t { Platformer = 0, Stealth = 1, Defense = 2, Cutscene = 3 };

enum class TimeOfDay : std::int32_t { Day = 0, Night = 1 };

// What a stage-select button selects.
enum class FlowHierarchy : std::int32_t { Level = 0, Room = 1, RoomGroup = 2 };

// The lower-left (Min) or upper-right (Max) corner of a box.
enum class Corner : std::int32_t { Min = 0, Max = 1 };

// The names data and log lines use.
const char* RoomTypeName(RoomType type);
const char* TimeOfDayName(TimeOfDay time);

} // namespace game
