#pragma once
// Turns keys, pad buttons, touches and on-screen buttons into the game's actions, raised as global
// events that the player, the speech bubbles and the pause subscribe to.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class InputSystem;
}

namespace game {

class InputManager : public engine::Component {
  public:
    inline static engine::Event<bool> Move;         // true = right; every frame while a walk is held
    inline static engine::Event<bool> MoveVertical; // true = up
    inline static engine::Event<> Jump;
    inline static engine::Event<> StopMove;
    inline static engine::Event<> StopJump;
    inline static engine::Event<> Attack;
    inline static engine::Event<> ConfirmDialogue; // a finger is on the screen
    inline static engine::Event<> SkipDialogue;    // nothing raises it
    inline static engine::Event<> Pause;

    bool holdingUiWalkButton = false;
    bool lastSideWalked = false; // true = right

    // Also bound to the on-screen buttons: walk buttons call Call_Move on press and Call_StopMove on
    // release; jump, attack and pause buttons call theirs on press.
    void Call_Move(bool _value);
    void Call_MoveVertical(bool _value);
    void Call_StopMove();
    void Call_Jump();
    void Call_StopJump();
    void Call_Attack();
    void Call_ConfirmDialogue();
    void Call_Pause();

    void onUpdate() override;

  private:
    const engine::InputSystem* input();
    bool reported_ = false;
};

} // namespace game
