/*
 * Throws the player when the hurtbox enters, then plays the bounce. The bounce count goes to the
 * run state while the component is enabled.
 */
#include "game/objects/trampoline.h"

#include "engine/content/run_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/global_values.h"
#include "game/player/player_movement.h"

namespace game {

void Trampoline::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& s) { s["objects"]["trampoline"][gameObject().name] = bounces_; }, this);
}

void Trampoline::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void Trampoline::onTriggerBegin(const engine::Contact& contact) {
    engine::GameObject* other =
        contact.otherCollider ? &contact.otherCollider->gameObject() : contact.otherObject;
    if (!other || other->tag != GlobalValues::playerHurtbox_tag) return;
    // The hurtbox is a child object and PlayerMovement is expected on its direct parent; without
    // it nothing bounces and nothing is counted.
    PlayerMovement* movement = other->parent() ? other->parent()->getComponent<PlayerMovement>() : nullptr;
    if (!movement) {
        engine::log::error("Trampoline " + gameObject().name +
                           ": the hurtbox's parent has no PlayerMovement");
        return;
    }
    movement->ApplyForce(force);
    ++bounces_;
    if (animator) {
        // Clearing the trigger first means every bounce sets it from the same state, even if an
        // earlier one is still pending.
        animator->ResetTrigger(jump_trigger);
        animator->SetTrigger(jump_trigger);
    }
    engine::log::message("boing!");
    AudioManager::PlaySFX(ClipId::Spring);
}

} // namespace game
