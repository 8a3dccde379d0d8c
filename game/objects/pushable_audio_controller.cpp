/*
 * Plays a scraping sound when a box starts to slide beside the player. Each physics step derives
 * the box's movement from its change in position, looks for the player on both sides, and compares
 * the result with the step before.
 */
#include "game/objects/pushable_audio_controller.h"

#include "engine/content/run_state.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_system.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/layers.h"

namespace game {

// Looked up on creation: the first physics step can come before the first frame.
void PushableAudioController::onCreate() {
    rb = gameObject().getComponent<engine::Rigidbody2D>();
    boxCollider = gameObject().getComponent<engine::BoxCollider2D>();
    // Holds the shown player's layer alone, so a player on the hidden layer does not count as
    // touching.
    playerMask_ = maskOf(GameLayers::of(engine()).playerShown);
}

void PushableAudioController::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& s) {
            const engine::Vec3 at = transform().position();
            s["objects"]["pushable"][gameObject().name] = {{"scrapes", scrapes_}, {"x", at.x}};
        },
        this);
}

void PushableAudioController::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void PushableAudioController::onPhysicsStep() {
    const engine::Vec3 position = transform().position();
    // This is distance per physics step, not per second, and minYVelocity is compared on the same
    // scale.
    ikVelocity = position - previousPos;
    bool hit = false;
    if (boxCollider) {
        const engine::Bounds2D b = boxCollider->bounds();
        const float midY = b.center().y;
        auto& physics = engine::PhysicsSystem::of(engine());
        // Rays leave the middle of the left and right edges, so a player standing on top is not a
        // hit.
        hit = physics.raycast({b.min.x, midY}, {-1, 0}, touchDistance, playerMask_).has_value() ||
              physics.raycast({b.max.x, midY}, {1, 0}, touchDistance, playerMask_).has_value();
    }
    touchingPlayer = hit;
    if (hit) hasBeenTouched = true;
    const bool beginsToFall =
        previousVelocity.y >= -minYVelocity && ikVelocity.y < -minYVelocity && hasBeenTouched;
    // Sounds only on the step where sliding starts: for x at 2.00, 2.00, 2.03 and 2.06 the
    // movements are 0, 0.03 and 0.03, and just the second one plays it.
    if (!beginsToFall && previousVelocity.x == 0 && ikVelocity.x != 0 && hit) {
        AudioManager::PlaySFX(ClipId::MoveWood);
        ++scrapes_;
    }
    // Stored last, because the comparisons above need the previous step's values.
    previousPos = position;
    previousVelocity = ikVelocity;
}

} // namespace game
