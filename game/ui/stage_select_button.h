#pragma once
// A tappable map point or button of the stage select: it selects a level, a room group or a room of the
// selected level, or with a negative index empties the rooms panel. A double-tap point acts only on a
// second tap within maxTapInterval; the first tap moves the cursor to it and selects its room group.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/levels/flow_enums.h"

namespace game {

class StageSelectButton : public engine::Component {
  public:
    int buttonIndex = -1; // negative: a back button
    FlowHierarchy flowHierarchy = FlowHierarchy::Level;
    bool tapTwice = false;
    int tapCount = 0;
    inline static engine::Ref<StageSelectButton> lastTappedInstance;
    static constexpr float maxTapInterval = 0.5f;

    void Select();
    void SetSelectionInfo(int _buttonIndex, FlowHierarchy _flowHierarchy);

  private:
    engine::Routine WaitToResetTaps();
    void StopWaitToResetTaps();
    void ResetTaps() { tapCount = 0; }

    engine::RoutineHandle waitToResetTaps_cr;
};

} // namespace game
