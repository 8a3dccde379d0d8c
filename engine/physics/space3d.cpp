/*
 * Finds overlaps among the 3D boxes and casts rays at them with plain geometry. Boxes are placed
 * afresh from their transforms in each query, so a moved box needs no synchronising. They turn
 * about z alone, which reduces overlap to an interval test in z and a separating-axis test in the
 * xy plane. The list holds plain pointers, kept in step with each box's own pointer back to this
 * space.
 */
#include "engine/physics/space3d.h"

#include "engine/core/debug_draw.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider3d.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const Color boxColor{1.f, 0.4f, 1.f};

// A box as its transform places it: turned about z by the angle whose cosine and sine are given.
struct PlacedBox {
    Vec3 centre;
    Vec3 half;
    float cs, sn;

    Vec2 axisX() const { return {cs, sn}; }
    Vec2 axisY() const { return {-sn, cs}; }
    // From world space into the box's own axes (centred on it), and back for directions.
    Vec3 toLocal(Vec3 v) const { return {v.x * cs + v.y * sn, -v.x * sn + v.y * cs, v.z}; }
    Vec3 toWorld(Vec3 v) const { return {v.x * cs - v.y * sn, v.x * sn + v.y * cs, v.z}; }
};

PlacedBox place(const BoxCollider3D& box) {
    const Transform& t = box.transform();
    const float turn = glm::radians(t.rotation());
    // The absolute value keeps a mirrored box usable: size 2 at scale -3 gives a half size of 3,
    // where a negative one would fail the comparisons below.
    return {t.transformPoint(box.center), glm::abs(box.size * t.lossyScale()) * 0.5f, std::cos(turn),
            std::sin(turn)};
}

// How far a box reaches along a unit axis from its centre.
float reach(const PlacedBox& b, Vec2 axis) {
    // Adds the projections of both half edges. A box with halves 2 and 1 turned by 45 degrees
    // reaches (2 + 1) * 0.707, about 2.12, along world x.
    return b.half.x * std::abs(glm::dot(b.axisX(), axis)) + b.half.y * std::abs(glm::dot(b.axisY(), axis));
}

// Two rectangles are apart exactly when a gap shows along one of their edge directions, so four
// axes settle it. Boxes that merely touch count as overlapping.
bool overlap(const PlacedBox& a, const PlacedBox& b) {
    if (std::abs(a.centre.z - b.centre.z) > a.half.z + b.half.z) return false;
    const Vec2 between = Vec2(b.centre) - Vec2(a.centre);
    for (Vec2 axis : {a.axisX(), a.axisY(), b.axisX(), b.axisY()})
        if (std::abs(glm::dot(between, axis)) > reach(a, axis) + reach(b, axis)) return false;
    return true;
}

struct SlabHit {
    float distance;
    Vec3 normal; // in the box's axes
};

// Where a ray (in the box's axes, from its centre) enters the box within maxDistance.
std::optional<SlabHit> enter(const PlacedBox& b, Vec3 origin, Vec3 dir, float maxDistance) {
    if (std::abs(origin.x) <= b.half.x && std::abs(origin.y) <= b.half.y && std::abs(origin.z) <= b.half.z)
        return SlabHit{0, -dir};
    // The stretch of the ray inside all slabs seen so far. Starting near at 0 rules out boxes
    // behind the origin.
    float near = 0, far = maxDistance;
    Vec3 normal{0, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = dir[axis], h = b.half[axis];
        // A ray parallel to this pair of faces never crosses them, so it misses or the axis sets
        // no limit; dividing would blow up.
        if (std::abs(d) < 1e-9f) {
            if (std::abs(o) > h) return std::nullopt;
            continue;
        }
        // Distances to the two faces: from -5 towards +x with half size 1, they are 4 and 6. The
        // largest entry over the axes is where the ray gets in, and its axis gives the normal,
        // here -x.
        float t0 = (-h - o) / d, t1 = (h - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > near) {
            near = t0;
            normal = Vec3(0);
            normal[axis] = d > 0 ? -1.f : 1.f;
        }
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return SlabHit{near, normal};
}

} // namespace

Space3D::~Space3D() {
    // A box that outlives the space must not keep a pointer to it.
    for (BoxCollider3D* b : boxes_)
        b->space_ = nullptr;
}

void Space3D::add(BoxCollider3D& box) {
    box.space_ = this;
    boxes_.push_back(&box);
}

void Space3D::remove(BoxCollider3D& box) {
    std::erase(boxes_, &box);
    // Pairs are remembered from step to step, so the box is dropped from them before it can go
    // away.
    pairs_.forget(box);
    box.space_ = nullptr;
}

void Space3D::collectTouching(std::vector<TouchingPair>& touching) const {
    std::vector<PlacedBox> placed;
    placed.reserve(boxes_.size());
    for (const BoxCollider3D* b : boxes_)
        placed.push_back(place(*b));
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
            BoxCollider3D& a = *boxes_[i];
            BoxCollider3D& b = *boxes_[j];
            if (!(a.isTrigger || b.isTrigger) ||
                !settings_.collides(a.gameObject().layer(), b.gameObject().layer()) ||
                !overlap(placed[i], placed[j]))
                continue;
            TouchingPair p = TouchingPair::between(a, b);
            // The pair may hold the two boxes in the other order, so each centre is matched to its
            // box by address.
            const bool aFirst = p.a == &a;
            p.centreA = Vec2(placed[aFirst ? i : j].centre);
            p.centreB = Vec2(placed[aFirst ? j : i].centre);
            touching.push_back(p);
        }
}

std::optional<RayHit3D> Space3D::raycast(Vec3 origin, Vec3 direction, float distance,
                                         std::uint32_t layerMask) const {
    const float length = glm::length(direction);
    // Adding the coordinates lets one test catch a NaN or an infinity in any of them. An infinite
    // distance is allowed.
    if (!std::isfinite(length) || !(length > 1e-6f) || std::isnan(distance) || !(distance > 0) ||
        !std::isfinite(origin.x + origin.y + origin.z))
        return std::nullopt;
    const Vec3 dir = direction / length;
    std::optional<RayHit3D> best;
    for (BoxCollider3D* box : boxes_) {
        if (!(layerMask & layerBit(box->gameObject().layer()))) continue;
        const PlacedBox b = place(*box);
        // The best hit so far shortens the search. At equal distances the box added earlier wins.
        const float limit = best ? best->distance : distance;
        const auto hit = enter(b, b.toLocal(origin - b.centre), b.toLocal(dir), limit);
        if (!hit || (best && hit->distance >= best->distance)) continue;
        best = RayHit3D{box, &box->gameObject(), origin + dir * hit->distance,
                        hit->distance == 0 ? -dir : b.toWorld(hit->normal), hit->distance};
    }
    return best;
}

void Space3D::drawDebug(DebugDraw& draw) const {
    for (const BoxCollider3D* box : boxes_) {
        const PlacedBox b = place(*box);
        const Vec2 c(b.centre), x = b.axisX() * b.half.x, y = b.axisY() * b.half.y;
        draw.polygon({c - x - y, c + x - y, c + x + y, c - x + y}, boxColor);
    }
}

} // namespace engine
