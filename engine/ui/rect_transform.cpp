/*
 * Converts between size, pivot position and corner offsets, and resolves anchors against a parent.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

void RectTransform::setSizeDelta(Vec2 size) {
    const Vec2 at = anchoredPosition();
    // Position (10, 0), size (100, 40) and a centred pivot give corners (-40, -20) and (60, 20).
    offsetMin = at - size * pivot;
    offsetMax = offsetMin + size;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    const Vec2 d = position - anchoredPosition();
    offsetMin += d;
    offsetMax += d;
}

UiRect RectTransform::placeIn(const UiRect& parent) const {
    const Vec2 size = parent.size();
    return {parent.min + anchorMin * size + offsetMin, parent.min + anchorMax * size + offsetMax};
}

} // namespace engine
