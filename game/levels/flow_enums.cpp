/*
 * Gives room types and times of day their fixed words; registerLevels registers the same words as
 * data names, so changing one here changes what data files must say.
 */
#include "game/levels/flow_enums.h"

namespace game {

const char* RoomTypeName(RoomType type) {
    switch (type) {
    case RoomType::Platformer:
        return "Platformer";
    case RoomType::Stealth:
        return "Stealth";
    case RoomType::Defense:
        return "Defense";
    case RoomType::Cutscene:
        return "Cutscene";
    }
    return "?";
}

const char* TimeOfDayName(TimeOfDay time) {
    switch (time) {
    case TimeOfDay::Day:
        return "Day";
    case TimeOfDay::Night:
        return "Night";
    }
    return "?";
}

} // namespace game
