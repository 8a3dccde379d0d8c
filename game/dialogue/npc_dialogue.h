#pragma once
// A speech bubble. The player hub listens to OnToggleDialogue to switch its input off while one is open.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/foundation/shared_events.h"

namespace game {

class NPCDialogue : public engine::Component {
  public:
    // Raised with true when a bubble opens, false when it closes.
    inline static engine::Event<bool>& OnToggleDialogue = DialogueEvents::OnToggleDialogue;
};

} // namespace game
