#pragma once
// Something that holds a cutscene in a loop section while the player stays. Speech bubbles and defense
// helpers sit below the cutscene player in the library graph, so they reach it through this base.
#include "engine/core/component.h"

namespace game {

class LoopHolder : public engine::Component {
  public:
    virtual void SetisLooping(bool loop) = 0;
};

} // namespace game
