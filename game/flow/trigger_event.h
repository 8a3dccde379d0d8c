#pragma once
// A trigger zone that, when an object with a listed tag enters, switches an object on or off, calls an
// authored event, enables a collider and/or changes the camera's view size.
#include "engine/content/authored_event.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider3d.h"
#include "engine/physics/collider2d.h"

#include <string>
#include <vector>

namespace game {

class TriggerEvent : public engine::Component {
  public:
    // Kept as list members and tested one by one, never combined into one number.
    enum class TriggerFlag : std::int32_t {
        None = 0,
        ToggleObject = 2,
        Event = 4,
        EnableCollider = 8,
        ChangeCamSize = 16
    };

    bool useOnce = false;
    std::vector<std::string> tagFilter{"Player"};
    std::vector<TriggerFlag> triggerFlags;
    bool toggleObject = false;
    engine::Ref<engine::GameObject> objectToToggle;
    float sizeForCam = 5;
    float timeToSetCamSize = 0;
    engine::AuthoredEvent eventToActivate;
    engine::Ref<engine::BoxCollider3D> colliderToEnable;
    engine::Ref<engine::BoxCollider3D> col3D;
    engine::Ref<engine::Collider2D> col2D;

    bool CheckFlag(TriggerFlag _flagToSearch) const;
    const engine::AuthoredEvent& GetEvent() const { return eventToActivate; }
    void Activate(const std::string& _colTag);

    void onStart() override;
    void onTriggerBegin(const engine::Contact& contact) override;
    void onTriggerEnd(const engine::Contact& contact) override;
};

} // namespace game
