/*
 * Turns a tap into a call on the StageSelect instance, chosen by flowHierarchy. Double-tap points
 * pass a counter first: tapCount rises with each tap, and WaitToResetTaps zeroes it maxTapInterval
 * seconds after the first. lastTappedInstance is shared by the buttons, so a tap on one point ends
 * a pair begun on another.
 */
#include "game/ui/stage_select_button.h"

#include "engine/core/log.h"
#include "game/audio/audio_manager.h"
#include "game/ui/stage_select.h"

namespace game {

void StageSelectButton::SetSelectionInfo(int _buttonIndex, FlowHierarchy _flowHierarchy) {
    buttonIndex = _buttonIndex;
    flowHierarchy = _flowHierarchy;
}

void StageSelectButton::Select() {
    StageSelect* map = StageSelect::Instance.get();
    if (!map) {
        engine::log::error(gameObject().name + ": StageSelectButton: there is no StageSelect in the scene");
        return;
    }
    if (tapTwice) {
        // The other point's timer is stopped along with its count; left running, it could zero a
        // new pair begun there soon after.
        if (StageSelectButton* other = lastTappedInstance.get(); other && other != this) {
            other->StopWaitToResetTaps();
            other->ResetTaps();
        }
        lastTappedInstance = this;
        ++tapCount;
        if (flowHierarchy == FlowHierarchy::RoomGroup) map->SelectRoomGroup(buttonIndex, false);
        map->SetCursorPosition(StageSelect::MapPosition(gameObject()));
        // A count of 1 ends here with the timer started; a count of 2 goes on to the same dispatch
        // as a single-tap button.
        if (tapCount < 2) {
            AudioManager::PlaySFX(ClipId::DialogueAppear);
            waitToResetTaps_cr = startRoutine(WaitToResetTaps());
            return;
        }
    }
    if (buttonIndex < 0) {
        map->Back();
        return;
    }
    switch (flowHierarchy) {
    case FlowHierarchy::RoomGroup:
        map->SelectRoomGroup(buttonIndex, true);
        break;
    case FlowHierarchy::Room:
        map->SelectRoom(buttonIndex);
        break;
    case FlowHierarchy::Level:
        map->SelectLevel(buttonIndex);
        break;
    }
    AudioManager::PlaySFX(ClipId::CharacterDialogue);
}

engine::Routine StageSelectButton::WaitToResetTaps() {
    co_await engine::waitSeconds(maxTapInterval);
    ResetTaps();
}

void StageSelectButton::StopWaitToResetTaps() {
    stopRoutine(waitToResetTaps_cr);
}

} // namespace game
