#pragma once
// A box, centred on the object (plus offset), turned and scaled with it.
#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    std::vector<Vec2> outline() const override;

  protected:
    bool shapeChanged() const override { return size != builtSize_; }
    void rememberShape() override { builtSize_ = size; }
    const char* typeName() const override { return "BoxCollider2D"; }
    const char* shapeField() const override { return "size"; }

  private:
    Vec2 builtSize_{0, 0};
};

} // namespace engine
