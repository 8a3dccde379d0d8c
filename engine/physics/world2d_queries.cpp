// What the 2D world reports: poses after a step, touching pairs, ray casts and debug outlines.
#include "engine/core/debug_draw.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/world2d.h"

#include <cmath>

namespace engine {
namespace {

// Longer rays would lose precision in the broad-phase; nothing in a level is that far.
constexpr float maxRayDistance = 100000.f;

const Color staticColor{0.45f, 0.6f, 1.f};
const Color kinematicColor{0.35f, 0.95f, 0.95f};
const Color dynamicColor{1.f, 0.85f, 0.25f};
const Color sleepingColor{0.55f, 0.55f, 0.55f};
const Color triggerColor{0.3f, 1.f, 0.4f};
const Color rayHitColor{1.f, 0.3f, 0.3f};
const Color rayMissColor{1.f, 1.f, 1.f, 0.5f};

// The closest fixture along a ray, or one that holds the ray's origin.
struct ClosestHit {
    const b2BroadPhase& broadPhase;
    b2Vec2 origin;
    std::uint32_t mask;
    b2Fixture* fixture = nullptr;
    float fraction = 1;
    b2Vec2 normal{0, 0};

    // The tree calls this in no distance order. Returning input.maxFraction leaves the ray as it
    // is, a smaller fraction clips it, and 0 ends the search. After a hit at 0.4 only nearer
    // shapes are accepted, so the last one stored is the closest.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        if (!(mask & layerBit(colliderOf(*f).gameObject().layer()))) return input.maxFraction;
        // Box2D's polygon ray test reports no hit for a ray that starts inside, so the origin
        // needs its own test.
        if (f->TestPoint(origin)) {
            fixture = f;
            fraction = 0;
            return 0; // nothing is closer
        }
        b2RayCastOutput out;
        if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
        fixture = f;
        fraction = out.fraction;
        normal = out.normal;
        return out.fraction;
    }
};

} // namespace

// Joins the pieces' boxes and takes the middle, so pieces spanning x 0 to 2 and 4 to 6 give 3
// whatever their areas. The collider must have at least one fixture; child 0 is enough because a
// polygon has a single child.
Vec2 World2D::fixtureCentre(const Collider2D& c) {
    b2AABB box = c.fixtures_.front()->GetAABB(0);
    for (const b2Fixture* f : c.fixtures_)
        box.Combine(f->GetAABB(0));
    return toVec(box.GetCenter());
}

// Adds to touching without clearing it. A collider built of several pieces can add the same pair
// more than once.
void World2D::finishStep(std::vector<TouchingPair>& touching) {
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_->GetType() != b2_staticBody && rb->body_->IsAwake()) rb->writePose();
        rb->recordStepPose();
    }

    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D creates a contact once the enlarged boxes of two fixtures overlap, so the list
        // also holds pairs whose shapes are still apart.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const b2Fixture& fa = *contact->GetFixtureA();
        const b2Fixture& fb = *contact->GetFixtureB();
        TouchingPair p = TouchingPair::between(colliderOf(fa), colliderOf(fb));
        // Box2D's normal points from fixture A to fixture B; when between() has exchanged the two,
        // it is negated below so that it points from p.a to p.b.
        const bool swapped = p.a != &colliderOf(fa);
        // Box2D computes no manifold for sensors, so a trigger pair carries both centres in place
        // of a point and normal.
        if (p.trigger) {
            p.centreA = fixtureCentre(*static_cast<Collider2D*>(p.a));
            p.centreB = fixtureCentre(*static_cast<Collider2D*>(p.b));
        } else {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            if (contact->GetManifold()->pointCount > 0) p.point = toVec(m.points[0]);
            p.normal = swapped ? -toVec(m.normal) : toVec(m.normal);
        }
        touching.push_back(p);
    }
}

std::optional<RayHit> World2D::raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    const float length = glm::length(direction);
    // A NaN or infinite direction shows up in its length. An infinite distance passes and is cut
    // to maxRayDistance below.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(length) || !(length > 1e-6f) ||
        std::isnan(distance) || !(distance > 0))
        return std::nullopt;
    flush();
    distance = std::min(distance, maxRayDistance);
    const Vec2 dir = direction / length;
    // The end point lies distance units along a unit direction, so fractions scale directly: with
    // distance 20, a hit at 0.25 is 5 units away.
    b2RayCastInput input{toB2(origin), toB2(origin + dir * distance), 1.f};
    ClosestHit closest{world_.GetContactManager().m_broadPhase, input.p1, layerMask};
    world_.GetContactManager().m_broadPhase.RayCast(&closest, input);

    std::optional<RayHit> hit;
    if (closest.fixture) {
        RayHit h;
        h.collider = &colliderOf(*closest.fixture);
        h.object = &h.collider->gameObject();
        h.distance = closest.fraction * distance;
        h.point = origin + dir * h.distance;
        // An origin inside a shape meets no surface, so the normal points back along the ray.
        h.normal = closest.fraction == 0 ? -dir : toVec(closest.normal);
        hit = h;
    }
    if (recordRays_)
        rays_.push_back({origin, hit ? hit->point : origin + dir * distance, hit.has_value(),
                         hit ? hit->normal : Vec2(0, 0)});
    return hit;
}

// Compares bounding boxes, not outlines, so a rotated collider can count through an empty corner
// of its box. Boxes that only share an edge count too. min must not exceed max on either axis.
bool World2D::anyColliderInBox(Vec2 min, Vec2 max, std::uint32_t layerMask) {
    flush();
    struct AnyInBox {
        const b2BroadPhase& broadPhase;
        b2AABB box;
        std::uint32_t mask;
        bool found = false;
        bool QueryCallback(int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            const b2Fixture& f = *proxy->fixture;
            // The tree's boxes are enlarged; the fixture's own box decides.
            found = (mask & layerBit(colliderOf(f).gameObject().layer())) &&
                    b2TestOverlap(f.GetAABB(proxy->childIndex), box);
            // False stops the search, so a later proxy cannot overwrite a match.
            return !found;
        }
    };
    const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
    AnyInBox query{broadPhase, {toB2(min), toB2(max)}, layerMask};
    broadPhase.Query(&query, query.box);
    return query.found;
}

void World2D::recordRays(bool on) {
    recordRays_ = on;
    if (!on) rays_.clear();
}

void World2D::drawDebug(DebugDraw& draw) {
    std::vector<Vec2> corners;
    for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            // The cast relies on every fixture being a polygon; another shape type would need its
            // own branch.
            const auto& shape = *static_cast<const b2PolygonShape*>(f->GetShape());
            corners.clear();
            for (int32 i = 0; i < shape.m_count; ++i)
                corners.push_back(toVec(b2Mul(body->GetTransform(), shape.m_vertices[i])));
            // The order matters: a sensor takes the trigger colour whatever its body, and only
            // dynamic bodies can reach the sleeping colour.
            const Color color = f->IsSensor()                         ? triggerColor
                                : body->GetType() == b2_staticBody    ? staticColor
                                : body->GetType() == b2_kinematicBody ? kinematicColor
                                : body->IsAwake()                     ? dynamicColor
                                                                      : sleepingColor;
            draw.polygon(corners, color);
        }
    for (const CastRay& r : rays_) {
        draw.line(r.from, r.to, r.hit ? rayHitColor : rayMissColor);
        if (r.hit) draw.line(r.to, r.to + r.normal * 0.25f, rayHitColor);
    }
    rays_.clear();
}

} // namespace engine
