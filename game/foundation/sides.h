#pragma once
// Room borders and sides, and the chosen protagonist.
#include <cstdint>

namespace game {

enum class Side : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

// Female until a protagonist is chosen.
enum class Sex : std::int32_t { Male = 0, Female = 1 };

} // namespace game
