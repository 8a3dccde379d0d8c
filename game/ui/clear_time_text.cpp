#include "game/ui/clear_time_text.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string ClearTimeText(float _seconds) {
    // A broken stored value shows as no time rather than as a made-up one.
    if (!std::isfinite(_seconds)) return noTimeText;
    // llround rounds halves away from zero.
    const long long millis = std::llround(std::fabs(static_cast<double>(_seconds)) * 1000.0);
    const long long whole = millis / 1000;
    char out[16];
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", (whole / 3600) % 24, (whole / 60) % 60,
                  whole % 60);
    return out;
}

} // namespace game
