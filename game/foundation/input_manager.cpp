#include "game/foundation/input_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace game {
namespace {

// Buttons of the input settings. Their default keys are the game's controls: A / left arrow and
// D / right arrow walk, Space / W / up arrow jump, K attacks, Escape pauses; the pad's d-pad and left
// stick walk, A jumps, X attacks, Start pauses.
constexpr const char* walkLeftButton = "WalkLeft";
constexpr const char* walkRightButton = "WalkRight";
constexpr const char* jumpButton = "Jump";
constexpr const char* attackButton = "Attack";
constexpr const char* pauseButton = "Pause";

} // namespace

void InputManager::Call_Move(bool _value) {
    holdingUiWalkButton = true;
    lastSideWalked = _value;
    Move.raise(_value);
}

void InputManager::Call_MoveVertical(bool _value) {
    MoveVertical.raise(_value);
}

void InputManager::Call_StopMove() {
    holdingUiWalkButton = false;
    StopMove.raise();
}

void InputManager::Call_Jump() {
    Jump.raise();
}
void InputManager::Call_StopJump() {
    StopJump.raise();
}
void InputManager::Call_Attack() {
    Attack.raise();
}
void InputManager::Call_ConfirmDialogue() {
    ConfirmDialogue.raise();
}
void InputManager::Call_Pause() {
    Pause.raise();
}

const engine::InputSystem* InputManager::input() {
    const auto* in = engine().system<engine::InputSystem>();
    if (!in && !reported_) {
        engine::log::error("InputManager: the engine has no input system; only the on-screen buttons work");
        reported_ = true;
    }
    return in;
}

void InputManager::onUpdate() {
    // A held walk repeats every frame, whether it came from an on-screen button or a direction key.
    if (holdingUiWalkButton) Call_Move(lastSideWalked);
    const engine::InputSystem* in = input();
    if (!in) return;
    const bool left = in->buttonDown(walkLeftButton);
    const bool right = in->buttonDown(walkRightButton);
    if (left != right) Call_Move(right);
    if (in->buttonReleased(walkLeftButton) || in->buttonReleased(walkRightButton)) Call_StopMove();
    if (in->buttonPressed(jumpButton)) Call_Jump();
    if (in->buttonReleased(jumpButton)) Call_StopJump();
    if (in->buttonPressed(attackButton)) Call_Attack();
    if (in->touchCount() > 0) Call_ConfirmDialogue();
    if (in->buttonPressed(pauseButton)) Call_Pause();
}

} // namespace game
