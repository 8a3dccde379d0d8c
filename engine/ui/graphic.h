#pragma once
// Something a UI element shows. Disabling the component hides it.
#include "engine/core/component.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

#include <memory>

namespace engine {

class UiSystem;

class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true; // catches touches (and hands them to a control on it or above it)

    // dst: the element in reference pixels (y down); pixelsPerUnit: reference pixels per canvas unit.
    virtual void paint(Painter& painter, const FRect& dst, float pixelsPerUnit, UiSystem& ui) = 0;
};

// A sprite stretched over the element; with no sprite, a plain rectangle of the colour.
class Image : public Graphic {
  public:
    Sprite sprite;
    bool preserveAspect = false;

    // The sprite and colour drawn now: a button on the object swaps in its pressed or disabled look.
    Sprite shownSprite() const;
    Color shownColor() const;
    void paint(Painter& painter, const FRect& dst, float pixelsPerUnit, UiSystem& ui) override;
};

// A whole texture (or part of it, uvRect in 0..1 from the lower-left) stretched over the element.
class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    UiRect uvRect{{0, 0}, {1, 1}};
    void paint(Painter& painter, const FRect& dst, float pixelsPerUnit, UiSystem& ui) override;
};

} // namespace engine
