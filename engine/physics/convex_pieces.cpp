/*
 * Cleans an outline, refuses those that cannot be used, and cuts the rest into convex
 * counter-clockwise pieces. The order matters: merging corners comes before the crossing and area
 * checks, and the winding is made counter-clockwise before the convexity test and ear clipping,
 * which both read a positive turn as a left turn. A convex outline becomes fans, any other becomes
 * triangles.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Box2D welds corners closer than a quarter of this; merging them first keeps every piece valid.
constexpr float minEdge = 0.005f;
constexpr float minArea = 1e-5f;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// Positive when the path a, b, c bends left, negative when it bends right, zero when it is
// straight.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - b);
}

// Positive for a counter-clockwise outline, negative for a clockwise one.
float signedArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        twice += cross(p[i], p[(i + 1) % p.size()]);
    return twice / 2;
}

void dropCloseCorners(std::vector<Vec2>& p) {
    std::vector<Vec2> kept;
    for (Vec2 v : p)
        if (kept.empty() || glm::distance(kept.back(), v) >= minEdge) kept.push_back(v);
    // The outline is closed, so its end must also keep clear of its start.
    while (kept.size() > 1 && glm::distance(kept.front(), kept.back()) < minEdge)
        kept.pop_back();
    p = std::move(kept);
}

void dropStraightCorners(std::vector<Vec2>& p) {
    // Removing a corner changes the turn at its neighbours, so passes repeat until one removes
    // nothing.
    for (bool changed = true; changed && p.size() >= 3;) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            const float scale = glm::length(b - a) * glm::length(c - b);
            // Scaling by both edge lengths makes this a test of the angle, whatever the size of
            // the outline.
            if (std::abs(turn(a, b, c)) <= 1e-6f * scale) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = turn(a, b, c), d2 = turn(a, b, d), d3 = turn(c, d, a), d4 = turn(c, d, b);
    // Only a proper crossing counts; a zero turn, where an end lies on the other segment's line,
    // does not.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool edgesCross(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours through the closing edge
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Turns alone would also accept a five-pointed star drawn in one stroke, so edgesCross has to run
// first.
bool isConvex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (turn(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

// A convex outline cut into fans that all share the first corner.
std::vector<std::vector<Vec2>> fans(const std::vector<Vec2>& p, std::size_t maxCorners) {
    std::vector<std::vector<Vec2>> out;
    for (std::size_t i = 1; i + 1 < p.size();) {
        // Each piece is the first corner plus up to maxCorners - 1 more, and the next starts on
        // the last corner used. Ten corners with a limit of 8 give 0 to 7, then 0, 7, 8, 9.
        const std::size_t last = std::min(i + maxCorners - 2, p.size() - 1);
        std::vector<Vec2> piece{p[0]};
        piece.insert(piece.end(), p.begin() + static_cast<std::ptrdiff_t>(i),
                     p.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        out.push_back(std::move(piece));
        i = last;
    }
    return out;
}

bool insideTriangle(Vec2 v, Vec2 a, Vec2 b, Vec2 c) {
    // Corners on the triangle's border count as inside and so block the ear.
    return turn(a, b, v) >= 0 && turn(b, c, v) >= 0 && turn(c, a, v) >= 0;
}

// Ear clipping of a simple counter-clockwise outline; empty when it gets stuck on rounding.
std::vector<std::vector<Vec2>> triangles(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> out;
    while (p.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
            const std::size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            const Vec2 a = p[ia], b = p[i], c = p[ic];
            if (turn(a, b, c) <= 0) continue;
            bool blocked = false;
            for (std::size_t k = 0; k < p.size() && !blocked; ++k)
                blocked = k != ia && k != i && k != ic && insideTriangle(p[k], a, b, c);
            if (blocked) continue;
            // An ear too thin to keep still leaves the outline, so clipping goes on without a
            // piece for it.
            if (std::abs(turn(a, b, c)) / 2 >= minArea) out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // Triangles already cut are discarded, so the caller sees a failure and not a partial
        // shape.
        if (!clipped) return {};
    }
    if (std::abs(signedArea(p)) >= minArea) out.push_back(p);
    return out;
}

} // namespace

ConvexPieces convexPieces(std::vector<Vec2> outline, std::size_t maxCorners) {
    ConvexPieces result;
    // This comes first because a NaN corner fails the distance comparison and could be dropped
    // without a report.
    for (Vec2 v : outline)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            result.problem = "has a corner that is not a finite number";
            return result;
        }
    dropCloseCorners(outline);
    dropStraightCorners(outline);
    if (outline.size() < 3) {
        result.problem = "needs at least 3 distinct corners that are not on one line";
        return result;
    }
    if (edgesCross(outline)) {
        result.problem = "has edges that cross each other";
        return result;
    }
    const float area = signedArea(outline);
    if (std::abs(area) < minArea) {
        result.problem = "encloses no area";
        return result;
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());
    result.pieces =
        isConvex(outline) ? fans(outline, std::max<std::size_t>(maxCorners, 3)) : triangles(outline);
    if (result.pieces.empty()) result.problem = "could not be split into convex pieces";
    return result;
}

} // namespace engine
