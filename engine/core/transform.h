#pragma once
// Position, rotation (degrees about z: the game is 2D) and scale of an object, local to its parent.
#include "engine/core/math.h"

#include <cstdint>

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    void setPosition(Vec3 world);
    void setPosition(Vec2 world) { setPosition(Vec3(world, position().z)); }
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;
    void translate(Vec3 delta) { setPosition(position() + delta); }

    // Where the object is drawn: its position plus the draw offsets of itself and of every parent.
    // Only drawing (and a camera that follows what is drawn) reads it; game logic keeps position().
    Vec3 drawnPosition() const;
    // An interpolating body sets this each frame. It holds only while the local position stays as it
    // is now: an object moved afterwards is drawn where it was put.
    void setDrawOffset(Vec2 offset);

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Grows whenever this transform or one above it changes; systems that mirror transforms
    // (physics, rendering caches) compare it with what they saw last.
    std::uint64_t worldVersion() const;
    std::uint64_t version() const { return version_; }
    void touch();

    GameObject& gameObject() const { return owner_; }

  private:
    Vec2 drawOffset() const;

    GameObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    std::uint64_t version_ = 0;
    Vec2 drawOffset_{0, 0};
    Vec3 drawOffsetAt_{0, 0, 0}; // the local position the offset was set for
};

} // namespace engine
