#pragma once
// The 3D boxes: a handful of trigger zones and ray targets, tested with plain geometry.
// Internal to engine/physics.
#include "engine/physics/contact_events.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/ray_hit.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class BoxCollider3D;
class DebugDraw;

class Space3D {
  public:
    explicit Space3D(const PhysicsSettings& settings) : settings_(settings) {}
    ~Space3D();
    Space3D(const Space3D&) = delete;
    Space3D& operator=(const Space3D&) = delete;

    void add(BoxCollider3D& box);
    void remove(BoxCollider3D& box);

    // Every overlapping pair with a trigger in it whose layers collide.
    void collectTouching(std::vector<TouchingPair>& touching) const;
    PairTracker& pairs() { return pairs_; }

    std::optional<RayHit3D> raycast(Vec3 origin, Vec3 direction, float distance,
                                    std::uint32_t layerMask) const;
    void drawDebug(DebugDraw& draw) const;

  private:
    const PhysicsSettings& settings_;
    std::vector<BoxCollider3D*> boxes_;
    PairTracker pairs_;
};

} // namespace engine
