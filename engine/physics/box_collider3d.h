#pragma once
// A box in the 3D space, which is kept apart from the 2D world: only the 3D ray cast sees it, and
// it never touches a 2D collider. When it or a box it overlaps is a trigger, the pair is reported
// through the trigger notifications like a 2D one (the contact's colliders are then BoxCollider3Ds);
// boxes never push each other and solid pairs are not reported. The box follows its object's
// position, scale and turn about z; its layer is its object's layer.
#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace engine {

class Space3D;

class BoxCollider3D : public Collider {
  public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    void onEnable() override;
    void onDisable() override;

  private:
    friend class Space3D;
    Space3D* space_ = nullptr;
};

} // namespace engine
