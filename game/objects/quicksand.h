#pragma once
// A zone that stops the player's fall and weakens the jump while the player is inside.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class Quicksand : public engine::Component {
  public:
    float jumpForceMultiplier = 0.5f;

    bool GetPlayerInside() const { return inside_; }

    void onEnable() override;
    void onDisable() override;
    void onTriggerBegin(const engine::Contact& contact) override;
    void onTriggerEnd(const engine::Contact& contact) override;

  private:
    bool inside_ = false;
    int entries_ = 0;
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
