#pragma once
// Conveyor belts and water currents. The player's animations listen to OnInstanceContact for the splashes.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/foundation/shared_events.h"

namespace game {

class ConveyorBelt : public engine::Component {
  public:
    // The player entered (true) or left (false) a belt; the vector is the upper corner of its box.
    inline static engine::Event<bool, engine::Vec3>& OnInstanceContact = BeltEvents::OnInstanceContact;
    // The global on/off switch all belts listen to.
    inline static engine::Event<bool> OnToggle;
};

} // namespace game
