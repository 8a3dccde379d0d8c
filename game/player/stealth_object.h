#pragma once
// A hiding spot, or a zone that reveals the player: a trigger that acts on the player's hurt box when
// it enters, and, when asked, does the opposite when it leaves.
#include "engine/core/component.h"
#include "game/player/player_stealth.h"

namespace game {

class StealthObject : public engine::Component {
  public:
    StealthAction stealthAction = StealthAction::HidePlayer;
    bool oppositeActionOnExit = false;

    void onTriggerBegin(const engine::Contact& contact) override;
    void onTriggerEnd(const engine::Contact& contact) override;

  private:
    static PlayerStealth* hurtboxStealth(const engine::Contact& contact);
};

} // namespace game
