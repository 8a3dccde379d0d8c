/*
 * Scales the reference size by the smaller of the two window ratios, centres it, and maps window
 * points back through the stored viewport.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(int windowWidth, int windowHeight, int referenceWidth, int referenceHeight) {
    Letterbox l;
    l.referenceWidth = referenceWidth;
    l.referenceHeight = referenceHeight;
    l.windowWidth_ = std::max(windowWidth, 1);
    l.windowHeight_ = std::max(windowHeight, 1);
    const double scale =
        std::min(double(l.windowWidth_) / referenceWidth, double(l.windowHeight_) / referenceHeight);
    // At least one pixel each way, since windowToReference divides by these. A 1000x1000 window
    // for 1280x720 gives scale 0.78125, so 1000x563 at (0, 218).
    const int w = std::max(1, int(std::lround(referenceWidth * scale)));
    const int h = std::max(1, int(std::lround(referenceHeight * scale)));
    l.viewport = {(l.windowWidth_ - w) / 2, (l.windowHeight_ - h) / 2, w, h};
    return l;
}

Vec2 Letterbox::windowToReference(Vec2 p) const {
    return {(p.x - float(viewport.x)) * float(referenceWidth) / float(viewport.w),
            (p.y - float(viewport.y)) * float(referenceHeight) / float(viewport.h)};
}

Vec2 Letterbox::normalizedToReference(Vec2 n) const {
    return windowToReference({n.x * float(windowWidth_), n.y * float(windowHeight_)});
}

} // namespace engine
