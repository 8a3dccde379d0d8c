/*
 * Turns trigger contacts with the player's hurt box into SetCanBeSeen calls on the PlayerStealth
 * found there. Entry applies stealthAction; exit applies the reverse, but only when
 * oppositeActionOnExit is set.
 */
#include "game/player/stealth_object.h"

#include "engine/core/game_object.h"
#include "game/foundation/global_values.h"

namespace game {

// Returns null for a contact without an object, with another tag or without a PlayerStealth, and
// both handlers then leave the visibility as it is.
PlayerStealth* StealthObject::hurtboxStealth(const engine::Contact& contact) {
    engine::GameObject* other = contact.otherObject;
    if (!other || !other->compareTag(GlobalValues::playerHurtbox_tag)) return nullptr;
    return other->getComponent<PlayerStealth>();
}

void StealthObject::onTriggerBegin(const engine::Contact& contact) {
    PlayerStealth* stealth = hurtboxStealth(contact);
    if (!stealth) return;
    switch (stealthAction) {
    case StealthAction::HidePlayer:
        stealth->SetCanBeSeen(false);
        break;
    case StealthAction::RevealPlayer:
        stealth->SetCanBeSeen(true);
        break;
    }
}

void StealthObject::onTriggerEnd(const engine::Contact& contact) {
    if (!oppositeActionOnExit) return;
    PlayerStealth* stealth = hurtboxStealth(contact);
    if (!stealth) return;
    switch (stealthAction) {
    case StealthAction::HidePlayer:
        stealth->SetCanBeSeen(true);
        break;
    case StealthAction::RevealPlayer:
        stealth->SetCanBeSeen(false);
        break;
    }
}

} // namespace game
