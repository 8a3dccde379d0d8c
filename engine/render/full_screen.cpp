/*
 * Turns a fade's amount into coverage: 0.5 at alpha 1 gives 0.75.
 */
#include "engine/render/full_screen.h"

#include <algorithm>

namespace engine {

float FullScreenFade::coverage() const {
    return std::clamp(1 - amount() / clearAmount, 0.0f, 1.0f) * std::clamp(color.a, 0.0f, 1.0f);
}

} // namespace engine
