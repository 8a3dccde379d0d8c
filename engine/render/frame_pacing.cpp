/*
 * Evens out measured frame times and schedules when the next frame is due.
 */
#include "engine/render/frame_pacing.h"

#include <cmath>

namespace engine {
namespace {
constexpr double snapTolerance = 0.0005;  // seconds; vsync wobble stays well inside it
constexpr double maxSnappedRefreshes = 8; // longer frames are stalls, not refreshes
} // namespace

double snapToRefreshes(double measuredSeconds, double refreshSeconds) {
    if (!(refreshSeconds > 0)) return measuredSeconds;
    // At 60 Hz, 0.0170 s rounds to 1 refresh and, 0.0003 s off, becomes 0.01667.
    const double refreshes = std::round(measuredSeconds / refreshSeconds);
    if (refreshes < 1 || refreshes > maxSnappedRefreshes) return measuredSeconds;
    const double snapped = refreshes * refreshSeconds;
    return std::abs(measuredSeconds - snapped) <= snapTolerance ? snapped : measuredSeconds;
}

std::uint64_t nextFrameDue(std::uint64_t due, std::uint64_t now, std::uint64_t budget) {
    // The first frame, or one over a budget late, restarts from now, avoiding a catch-up burst.
    if (due == 0 || now > due + budget) return now + budget;
    return due + budget;
}

} // namespace engine
