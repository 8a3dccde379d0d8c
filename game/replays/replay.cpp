/*
 * Packs and looks up frame deltas as runs of equal values, and finds splits by room.
 */
#include "game/replays/replay.h"

namespace game {

// With deltas {3, 0.016} and {2, 0.033}, frame 4 becomes 1 in the second run and gives 0.033.
float Replay::delta(long frame) const {
    for (const auto& [count, seconds] : deltas) {
        if (frame < count) return seconds;
        frame -= count;
    }
    return deltas.empty() ? 1.0f / 60.0f : deltas.back().second;
}

void Replay::addDelta(float seconds) {
    if (!deltas.empty() && deltas.back().second == seconds)
        ++deltas.back().first;
    else
        deltas.emplace_back(1, seconds);
}

const Split* Replay::splitFor(int room) const {
    for (const Split& s : splits)
        if (s.room == room) return &s;
    return nullptr;
}

} // namespace game
