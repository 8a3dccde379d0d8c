#pragma once
// The summary a headless run writes at its end (`--state FILE`). Systems and components add their
// own fields by listening to the event; the runner fills "scene" and "frame".
#include "engine/content/load_context.h"
#include "engine/core/event.h"

namespace engine {

inline Event<Json&>& runStateWriters() {
    static Event<Json&> writers;
    return writers;
}

} // namespace engine
