#pragma once
// Pushes every dynamic body that touches one of the trigger colliders of its object with a force of
// `forceMagnitude` along `forceAngle` (degrees, counter-clockwise from +x; turned with the object
// unless `useGlobalAngle`), once per step per body. A negative magnitude pushes the other way.
#include "engine/core/component.h"

namespace engine {

class World2D;

class AreaEffector2D : public Component {
  public:
    float forceMagnitude = 0;
    float forceAngle = 0;
    bool useGlobalAngle = false;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class World2D;
    World2D* world_ = nullptr;
};

} // namespace engine
