#pragma once
// The root of a UI tree. A screen-space canvas covers the screen and scales with it (by width, height or
// a mix, against its reference resolution); a world-space canvas is a rectangle in the world centred on
// its object (speech bubbles, map footprints). Higher sorting orders draw on top and get touches first.
#include "engine/core/math.h"
#include "engine/render/roster.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Values as scene data writes them.
enum class CanvasRenderMode { ScreenSpace = 0, WorldSpace = 2 };

class Canvas : public Rostered<Canvas> {
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f; // 0: scale with the width, 1: with the height
    int sortingOrder = 0;
    // World space only.
    Vec2 worldCanvasSize{400, 200}; // canvas units
    float unitsPerWorldUnit = 100;  // canvas units in one world unit

    // Screen pixels per canvas unit on a screen of that size (screen space).
    float scaleFactor(Vec2 screenPixels) const;
    // The canvas's own rectangle in canvas units, from (0, 0).
    UiRect rectFor(Vec2 screenPixels) const;
};

} // namespace engine
