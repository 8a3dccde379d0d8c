#pragma once
// Events that one subsystem raises and subsystems beside or below it hear. They live here so that a
// listener (the player hub, its animations) needs no library of the raiser; the raisers expose them under
// their own names (PauseManager::OnPause, NPCDialogue::OnToggleDialogue, FlowController::OnGoToNextRoom,
// ConveyorBelt::OnInstanceContact).
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace game {

struct PauseEvents {
    // Raised with the new paused state on every toggle.
    inline static engine::Event<bool> OnPause;
};

struct DialogueEvents {
    // Raised with true when a speech bubble opens, false when it closes.
    inline static engine::Event<bool> OnToggleDialogue;
};

struct FlowEvents {
    // Raised after the switch to the next room.
    inline static engine::Event<> OnGoToNextRoom;
    // Raised with the room's index when the player leaves it through its exit.
    inline static engine::Event<int> OnRoomExit;
    // Raised when the level is cleared, with the clear time and whether it is a new best time.
    inline static engine::Event<float, bool> OnLevelCleared;
};

struct BeltEvents {
    // The player entered (true) or left (false) a belt; the vector is the upper corner of its box.
    inline static engine::Event<bool, engine::Vec3> OnInstanceContact;
};

} // namespace game
