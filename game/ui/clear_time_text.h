#pragma once
// Clear times as the board and the last-time labels write them: "hh:mm:ss" of the time rounded to the
// millisecond, hours 0-23 (whole days are dropped), or "--:--:--" where no time is known.
#include <string>

namespace game {

inline constexpr const char* noTimeText = "--:--:--";
// Follows a time made with an assist on.
inline constexpr const char* assistedTimeMark = "*";

std::string ClearTimeText(float _seconds);

} // namespace game
