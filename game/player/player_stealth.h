#pragma once
// Whether enemies can see the player. Hiding moves the player's object, the hurt box and the hurt
// box's children from the shown layer to the hidden one, which enemies' sight rays do not look at;
// the sprite is tinted and a sound plays. It sits on the hurt box, where hiding spots find it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game {

class Player;

// What entering a hiding spot (or a revealing zone) does.
enum class StealthAction { HidePlayer = 0, RevealPlayer = 1 };

class PlayerStealth : public engine::Component {
  public:
    bool canBeSeen = true;
    engine::Ref<Player> player;
    inline static engine::Event<bool> Seen; // raised with canBeSeen whenever it is applied (the HUD's eye)

    void onStart() override;

    // Every call applies the whole change again, also when the visibility stays the same.
    void SetCanBeSeen(bool _canBeSeen);
    void SetPlayer(Player* _player);
};

} // namespace game
