/*
 * Each frame turns the hint object on or off from two facts: the player's distance, measured
 * afresh, and the hidden flag that a stealth event keeps current.
 */
#include "game/player/hiding_hint.h"

#include "game/player/player.h"
#include "game/player/player_stealth.h"

#include <cmath>

namespace game {

void HidingHint::onStart() {
    PlayerStealth::Seen.add([this](bool canBeSeen) { playerHidden_ = !canBeSeen; }, &gameObject());
    onUpdate();
}

void HidingHint::onUpdate() {
    engine::GameObject* shown = hint.get();
    if (!shown) return;
    const Player* player = Player::Instance.get();
    bool near = false;
    if (player) {
        const engine::Vec3 d = player->transform().position() - transform().position();
        // A square, not a circle: with reach 3, offsets of 3 and 3 still count.
        near = std::abs(d.x) <= reach && std::abs(d.y) <= reach;
    }
    const bool show = near && !playerHidden_;
    if (shown->activeSelf() != show) shown->setActive(show);
}

} // namespace game
