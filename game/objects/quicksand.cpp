/*
 * Slows a sinking player by changing PlayerMovement while the player is in the trigger. Both
 * trigger callbacks filter contacts through movementOf, so the changes made on entry are undone by
 * the same player's exit. Entry state and count also go to the run state, under the object's name,
 * while the component is enabled.
 */
#include "game/objects/quicksand.h"

#include "engine/content/run_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/foundation/global_values.h"
#include "game/player/player_movement.h"

namespace game {
namespace {
// Prefers the collider's object and falls back to otherObject. Null means "ignore this contact";
// only a tagged player without PlayerMovement is logged as an error.
PlayerMovement* movementOf(const engine::Contact& contact, const engine::GameObject& zone) {
    engine::GameObject* other =
        contact.otherCollider ? &contact.otherCollider->gameObject() : contact.otherObject;
    if (!other || other->tag != GlobalValues::player_tag) return nullptr;
    auto* movement = other->getComponent<PlayerMovement>();
    if (!movement) engine::log::error("Quicksand " + zone.name + ": the Player has no PlayerMovement");
    return movement;
}
} // namespace

void Quicksand::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& s) {
            s["objects"]["quicksand"][gameObject().name] = {{"inside", inside_}, {"entries", entries_}};
        },
        this);
}

void Quicksand::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void Quicksand::onTriggerBegin(const engine::Contact& contact) {
    PlayerMovement* movement = movementOf(contact, gameObject());
    if (!movement) return;
    inside_ = true;
    ++entries_;
    // Gravity and jump force stay changed until onTriggerEnd resets them, so a new effect here
    // needs its counterpart there.
    movement->SetGravityScale(0);
    movement->SleepRigidbody();
    movement->MultiplyJumpForce(jumpForceMultiplier);
    engine::log::message("Player fell into quicksand");
}

void Quicksand::onTriggerEnd(const engine::Contact& contact) {
    PlayerMovement* movement = movementOf(contact, gameObject());
    if (!movement) return;
    inside_ = false;
    movement->ResetGravityScale();
    movement->ResetJumpForce();
    engine::log::message("Player exited quicksand");
}

} // namespace game
