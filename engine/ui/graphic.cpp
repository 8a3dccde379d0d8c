/*
 * Paints images into a rectangle given by the caller. Image takes its sprite and colour from the
 * state of an enabled Button on the same object, while RawImage draws part of a texture; both fill
 * the rectangle with plain colour when they have nothing to draw.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Alpha is multiplied as well, so a tint with alpha 0.5 halves the opacity.
Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

Sprite Image::shownSprite() const {
    if (const Button* b = gameObject().getComponent<Button>(); b && b->enabled()) {
        if (!b->interactable && b->disabledSprite) return b->disabledSprite;
        if (b->interactable && b->isPressed() && b->pressedSprite) return b->pressedSprite;
    }
    return sprite;
}

Color Image::shownColor() const {
    if (const Button* b = gameObject().getComponent<Button>(); b && b->enabled()) {
        // The reverse of the conditions in shownSprite: a state is shown by its own sprite or,
        // without one, by a tint, not by both.
        if (!b->interactable && !b->disabledSprite) return times(color, b->disabledColor);
        if (b->interactable && b->isPressed() && !b->pressedSprite) return times(color, b->pressedColor);
    }
    return color;
}

void Image::paint(Painter& painter, const FRect& dst, float, UiSystem&) {
    const Sprite s = shownSprite();
    const Color c = shownColor();
    if (!s) {
        painter.fill(dst, c);
        return;
    }
    FRect d = dst;
    if (preserveAspect && s.rect.w > 0 && s.rect.h > 0) {
        // The smaller ratio makes the whole sprite fit. A 100 x 50 sprite in a 200 x 200 rectangle
        // scales by 2 to 200 x 100 and moves down by 50 to be centred.
        const float scale = std::min(dst.w / float(s.rect.w), dst.h / float(s.rect.h));
        d.w = float(s.rect.w) * scale;
        d.h = float(s.rect.h) * scale;
        d.x = dst.x + (dst.w - d.w) / 2;
        d.y = dst.y + (dst.h - d.h) / 2;
    }
    painter.draw(s, d, c);
}

void RawImage::paint(Painter& painter, const FRect& dst, float, UiSystem&) {
    if (!texture) {
        painter.fill(dst, color);
        return;
    }
    // For a 64 x 64 texture, a uvRect from (0, 0.5) to (1, 1) gives y = 0 and height 32, the top
    // half.
    const float w = float(texture->width()), h = float(texture->height());
    // uvRect counts from the lower-left; texture rows count from the top.
    const IntRect region{int(std::lround(uvRect.min.x * w)), int(std::lround((1 - uvRect.max.y) * h)),
                         int(std::lround(uvRect.size().x * w)), int(std::lround(uvRect.size().y * h))};
    painter.draw(texture, region, dst, color);
}

} // namespace engine
