#include "game/player/player_stealth.h"

#include "engine/core/game_object.h"
#include "game/foundation/layers.h"
#include "game/player/player.h"

namespace game {

void PlayerStealth::onStart() {
    if (player) player->OnRevealOrHide(canBeSeen);
    Seen.raise(canBeSeen);
}

void PlayerStealth::SetPlayer(Player* _player) {
    player = _player;
}

void PlayerStealth::SetCanBeSeen(bool _canBeSeen) {
    canBeSeen = _canBeSeen;
    if (player) player->OnRevealOrHide(_canBeSeen);
    const GameLayers layers = GameLayers::of(engine());
    const int layer = canBeSeen ? layers.playerShown : layers.playerHidden;
    // The player's object and the hurt box with its own children; the player's other children keep theirs.
    if (engine::GameObject* body = gameObject().parent()) body->setLayer(layer);
    gameObject().setLayer(layer);
    for (engine::GameObject* child : gameObject().children())
        child->setLayer(layer);
    Seen.raise(canBeSeen);
}

} // namespace game
