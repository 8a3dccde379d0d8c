#pragma once
// A UI element's rectangle: anchors (fractions of the parent's rectangle) plus corner offsets (canvas
// units). Canvas space has its origin at the lower-left corner and y up. The object's transform applies
// on top: its local position moves the element and its local scale scales it (and its children) about
// the pivot, so tweens of position and scale work on UI too.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct UiRect {
    Vec2 min{0, 0}, max{0, 0};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 offsetMin{-50, -50}; // lower-left corner from its anchor
    Vec2 offsetMax{50, 50};   // upper-right corner from its anchor
    Vec2 pivot{0.5f, 0.5f};

    Vec2 sizeDelta() const { return offsetMax - offsetMin; }
    void setSizeDelta(Vec2 size); // keeps the pivot where it is
    Vec2 anchoredPosition() const { return offsetMin + sizeDelta() * pivot; }
    void setAnchoredPosition(Vec2 position);

    // The rectangle within a parent rectangle, before the transform.
    UiRect placeIn(const UiRect& parent) const;
    // Where the element was laid out last (canvas units, transform applied).
    const UiRect& rect() const { return rect_; }

  private:
    friend class UiSystem;
    UiRect rect_;
};

} // namespace engine
