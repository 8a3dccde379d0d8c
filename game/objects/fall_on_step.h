#pragma once
// Marks a chinampa's platform as stepped on once the player (shown or hidden) touches it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/foundation/layers.h"

namespace game {

class FallOnStep : public engine::Component {
  public:
    bool stepped = false;

    bool GetStepped() const { return stepped; }
    void SetSteppedToFalse() { stepped = false; }

    void onContactBegin(const engine::Contact& contact) override {
        const int layer = contact.otherObject ? contact.otherObject->layer() : -1;
        const GameLayers layers = GameLayers::of(engine());
        if (layer >= 0 && (layer == layers.playerShown || layer == layers.playerHidden)) stepped = true;
    }
};

} // namespace game
