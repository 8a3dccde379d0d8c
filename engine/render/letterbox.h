#pragma once
// Fitting the reference resolution into a window of any size: the largest centred rectangle of the
// reference's aspect, with bars on the other two sides.
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Letterbox {
    int referenceWidth = 1280, referenceHeight = 720;
    IntRect viewport{0, 0, 1280, 720}; // in window (drawable) pixels

    static Letterbox fit(int windowWidth, int windowHeight, int referenceWidth, int referenceHeight);

    // A point in window pixels (y down) to reference pixels (y down); outside the viewport the result
    // lies outside 0..reference size.
    Vec2 windowToReference(Vec2 windowPixels) const;
    // A point given as 0..1 of the window (y down), as touch events report it.
    Vec2 normalizedToReference(Vec2 normalized) const;
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }

  private:
    int windowWidth_ = 1280, windowHeight_ = 720;
};

} // namespace engine
