#pragma once
// A helper for defense scenes' cutscenes: holds a timeline in its loop while this object has children
// (the enemies parented under it, say).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/foundation/loop_holder.h"

namespace game {

class WaveProxy : public engine::Component {
  public:
    void HasChildrem(LoopHolder* timeline);
    // The form signals and event bindings call: the timeline is found on the object given.
    void HasChildrem(engine::GameObject* timelineObject);
};

} // namespace game
