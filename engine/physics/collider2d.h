#pragma once
// The base of the 2D colliders. A collider belongs to the nearest body at or above its object (one
// compound body, placed and scaled by its object's transform). With no body above it, it moves with
// its own transform: it is static (sharing one static body with the rest of the level) until its
// transform first changes, and from then on is driven as a kinematic body of its own, moved to its
// transform before every step.
//
// The layer of a collider is its object's layer. Switching a collider off (or deactivating or
// destroying its object) forgets its contacts without reporting an end, on either side; switching
// it on again reports a begin for everything it touches after the next step. So a collider reset
// (off and on at once) reports its contacts again, and a zone that switches itself off inside its
// own begin handler acts once, with no end undoing what the begin did.
#include "engine/core/math.h"
#include "engine/physics/collider.h"

#include <string>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class World2D;

struct Bounds2D {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 extents() const { return (max - min) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class Collider2D : public Collider {
  public:
    Vec2 offset{0, 0};
    float friction = 0.4f;
    float bounciness = 0;

    // The body this collider belongs to, or null when it moves with its own transform.
    Rigidbody2D* attachedRigidbody() const;
    GameObject* bodyObject() const override;
    // World-aligned box around the shape as its transform places it now.
    Bounds2D bounds() const;
    // The shape's corners in the object's own space (offset applied), in order around the outline.
    virtual std::vector<Vec2> outline() const = 0;

    void onEnable() override;
    void onDisable() override;

  protected:
    // Whether a field of the shape differs from the one last built, and remembering it.
    virtual bool shapeChanged() const = 0;
    virtual void rememberShape() = 0;
    // For error messages: the type's name and the field that holds the shape.
    virtual const char* typeName() const = 0;
    virtual const char* shapeField() const = 0;

  private:
    friend class World2D;

    World2D* world_ = nullptr;
    Rigidbody2D* body_ = nullptr; // the body it belongs to, if any
    b2Body* host_ = nullptr;      // where its fixtures are: its body's, the shared static one, or its own
    std::vector<b2Fixture*> fixtures_;
    bool pending_ = false; // waiting to be attached and built
    bool driven_ = false;  // it has moved with its transform, so it has a kinematic body of its own
    // What the fixtures were built from.
    bool builtTrigger_ = false;
    float builtFriction_ = 0, builtBounciness_ = 0;
    Vec2 builtOffset_{0, 0};
    Vec3 builtScale_{0, 0, 0};
    std::uint64_t builtChain_ = 0; // newest local change between the object and its body's object
    std::uint64_t seenVersion_ = 0;
    std::string lastProblem_;
};

} // namespace engine
