#pragma once
// Opens a room's objects once anything walks into its trigger.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

class WaveRooms : public engine::Component {
  public:
    engine::Ref<engine::GameObject> room;

    void onTriggerBegin(const engine::Contact&) override;
};

} // namespace game
