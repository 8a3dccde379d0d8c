#pragma once
// The sounds of a panel driven by a Menu on the same object: a tick when the focus moves, and a
// confirmation when any of its buttons is chosen, by touch, click, key or pad alike.
//
//   {"type": "MenuSounds", "chooseSound": "StartGame"}
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/audio/sound_ids.h"

#include <utility>
#include <vector>

namespace engine {
class Button;
}

namespace game {

class MenuSounds : public engine::Component {
  public:
    ClipId moveSound = ClipId::Menu_Cursor;
    ClipId chooseSound = ClipId::MenuSelect;

    void onEnable() override;
    void onDisable() override;

  private:
    engine::ListenerId moved_ = 0;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> chosen_;
};

} // namespace game
