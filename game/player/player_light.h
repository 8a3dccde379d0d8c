#pragma once
// The light the player carries; the flow controller switches it per room (on in a night room that
// asks for it, off by day).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

class PlayerLight : public engine::Component {
  public:
    inline static engine::Ref<PlayerLight> Instance;
    engine::Ref<engine::GameObject> playerLight; // the light object switched on and off

    void onCreate() override { Instance = this; }

    void SetLightActive(bool _value);
    void TurnOnLight() { SetLightActive(true); }
    void TurnOffLight() { SetLightActive(false); }
};

} // namespace game
