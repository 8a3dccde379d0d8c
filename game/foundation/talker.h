#pragma once
// Someone the player can talk to: what the player's strike needs of a speech bubble. The bubble itself
// (NPCDialogue) lives with the dialogue, which builds on the player; the strike finds it through this.
#include "engine/core/component.h"

namespace game {

class Talker : public engine::Component {
  public:
    // Opens the conversation with the paragraphs the speaker carries.
    virtual void Open() = 0;
    // Shows or hides the icon over the speaker that says it can be talked to.
    virtual void ToggleTalkIcon(bool _value) = 0;
};

} // namespace game
