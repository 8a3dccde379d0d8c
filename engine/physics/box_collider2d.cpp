/*
 * Gives the box's four corners in object space, counter-clockwise from the lower left.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

namespace engine {

std::vector<Vec2> BoxCollider2D::outline() const {
    // Absolute values keep that order for a negative size: (-2, 4) gives half extents (1, 2).
    const Vec2 h(std::abs(size.x) / 2, std::abs(size.y) / 2);
    return {offset + Vec2(-h.x, -h.y), offset + Vec2(h.x, -h.y), offset + Vec2(h.x, h.y),
            offset + Vec2(-h.x, h.y)};
}

} // namespace engine
