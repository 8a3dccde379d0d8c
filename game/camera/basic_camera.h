#pragma once
// A plain follow camera for scenes without rooms: it keeps its start-up distance to the target and
// closes in on it every physics step.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class BasicCamera : public engine::Component {
  public:
    // Without a target in data, the object tagged "Player" is followed.
    engine::Ref<engine::GameObject> target;
    engine::Vec3 offset{0, 0, 0}; // own position minus the target's, taken before the first frame
    engine::Vec3 intendedPos{0, 0, 0};

    void onStart() override;
    void onPhysicsStep() override;
};

} // namespace game
