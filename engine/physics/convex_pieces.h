#pragma once
// Splits an authored outline into the convex pieces of at most eight corners that Box2D accepts.
#include "engine/core/math.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct ConvexPieces {
    std::vector<std::vector<Vec2>> pieces; // counter-clockwise
    std::string problem;                   // why the outline was refused; empty on success
};

// Accepts a simple polygon in either winding, convex or not. Corners closer than a few millimetres
// and corners on a straight line are merged first.
ConvexPieces convexPieces(std::vector<Vec2> outline, std::size_t maxCorners = 8);

} // namespace engine
