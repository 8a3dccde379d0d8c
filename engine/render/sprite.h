#pragma once
// A picture to draw: a region of a texture, the point it is placed by, and its size in world units.
#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture; // none: nothing is drawn
    IntRect rect;                     // region of the texture, in pixels
    Vec2 pivot{0.5f, 0.5f};           // from the region's lower-left corner, 0..1 on each axis
    float pixelsPerUnit = 16;
    std::string name;

    explicit operator bool() const { return texture != nullptr; }
    Vec2 worldSize() const { return Vec2(float(rect.w), float(rect.h)) / pixelsPerUnit; }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.texture == b.texture && a.rect == b.rect && a.pivot == b.pivot &&
               a.pixelsPerUnit == b.pixelsPerUnit;
    }
};

} // namespace engine
