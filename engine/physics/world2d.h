#pragma once
// The Box2D side of the physics system: bodies and fixtures mirroring the components, the step, the
// touching pairs, ray casts and debug outlines. Internal to engine/physics.
#include "engine/physics/contact_events.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/ray_hit.h"

#include <box2d/box2d.h>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class AreaEffector2D;
class Collider2D;
class DebugDraw;
class GameObject;
class Rigidbody2D;

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 toVec(b2Vec2 v) {
    return {v.x, v.y};
}
// Every fixture is made by a collider and carries it (Box2D only offers non-const access).
inline Collider2D& colliderOf(const b2Fixture& f) {
    return *reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(f).GetUserData().pointer);
}

class World2D : private b2ContactFilter {
  public:
    explicit World2D(const PhysicsSettings& settings);
    ~World2D() override;
    World2D(const World2D&) = delete;
    World2D& operator=(const World2D&) = delete;

    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void addEffector(AreaEffector2D& e) { effectors_.push_back(&e); }
    void removeEffector(AreaEffector2D& e) { std::erase(effectors_, &e); }

    // Attaches and builds new colliders, brings bodies and colliders in line with their fields and
    // transforms, finds the pairs that this makes, and applies the effectors' forces.
    void prepareStep();
    void step(float seconds);
    // Writes body poses to their transforms and lists the pairs touching now.
    void finishStep(std::vector<TouchingPair>& touching);
    // Once a frame: where each body is drawn (see Rigidbody2D's interpolation).
    void placeDrawnPoses(float remainder);
    PairTracker& pairs() { return pairs_; }

    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask);
    bool anyColliderInBox(Vec2 min, Vec2 max, std::uint32_t layerMask);

    void refilter(const GameObject& o);
    void refilterAll();
    void setGravity(Vec2 gravity) { world_.SetGravity(toB2(gravity)); }

    // Rays are kept for the overlay only while it is on.
    void recordRays(bool on);
    void drawDebug(DebugDraw& draw);

  private:
    struct CastRay {
        Vec2 from, to;
        bool hit;
        Vec2 normal;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void flush();
    // The nearest body of this world at or above an object.
    Rigidbody2D* nearestBody(const GameObject& o) const;
    void markPending(Collider2D& c);
    void attach(Collider2D& c);
    void detach(Collider2D& c);
    // Builds the collider's pieces on host, in the space of a frame placed at origin, turned by angle.
    void createFixtures(Collider2D& c, b2Body& host, Vec2 origin, float angle);
    // The middle of everything a collider's pieces cover, as placed now.
    static Vec2 fixtureCentre(const Collider2D& c);
    void syncBodies();
    void syncColliders();
    void applyEffectors();

    const PhysicsSettings& settings_;
    b2World world_;
    b2Body* level_ = nullptr; // holds every collider that has never moved and has no body
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> pending_;
    std::vector<AreaEffector2D*> effectors_;
    PairTracker pairs_;
    bool recordRays_ = false;
    std::vector<CastRay> rays_;
};

} // namespace engine
