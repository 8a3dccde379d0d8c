#pragma once
// A finger (or the mouse, which is finger 0) as the input module hands it to the UI each frame.
#include "engine/core/math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int fingerId = 0;
    Vec2 position; // 0..1 of the window, from the top-left corner
    PointerPhase phase = PointerPhase::Down;
    bool mouse = false; // the mouse rather than a finger on a touch screen
};

} // namespace engine
