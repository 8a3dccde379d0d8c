#pragma once
// A polygon given by its corners in the object's space, in either winding. Outlines that are not
// convex or have more than eight corners are split into convex pieces; one whose edges cross, or
// that encloses no area, is refused with an error naming the object.
#include "engine/physics/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    std::vector<Vec2> outline() const override;

  protected:
    bool shapeChanged() const override { return points != builtPoints_; }
    void rememberShape() override { builtPoints_ = points; }
    const char* typeName() const override { return "PolygonCollider2D"; }
    const char* shapeField() const override { return "points"; }

  private:
    std::vector<Vec2> builtPoints_;
};

} // namespace engine
