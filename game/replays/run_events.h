#pragma once
// What the run recorder tells the HUD.
#include "engine/core/event.h"

#include <optional>

namespace game {

struct RunEvents {
    // At a room exit: the room, the level clock then, and the difference to the best run's split at
    // the same room (negative: ahead) when there is a best run to compare with.
    inline static engine::Event<int, float, std::optional<float>> OnSplit;
};

} // namespace game
