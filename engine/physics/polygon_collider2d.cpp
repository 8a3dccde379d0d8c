/*
 * Gives the polygon's corners shifted by the collider's offset, in their listed order.
 */
#include "engine/physics/polygon_collider2d.h"

namespace engine {

std::vector<Vec2> PolygonCollider2D::outline() const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        out.push_back(p + offset);
    return out;
}

} // namespace engine
