#include "engine/ui/canvas.h"

#include <cmath>

namespace engine {

float Canvas::scaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Mixed in log space so that halving one side and doubling the other evens out.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

UiRect Canvas::rectFor(Vec2 screen) const {
    if (renderMode == CanvasRenderMode::WorldSpace) return {{0, 0}, worldCanvasSize};
    return {{0, 0}, screen / scaleFactor(screen)};
}

} // namespace engine
