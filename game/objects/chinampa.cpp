/*
 * Switches a platform between shown and hidden with a single timer, elapsedTime, that restarts at
 * each change. onUpdate advances the timer, cracks the sprite when the time is nearly up, and lets
 * DisAppear compare it with the limit for the current state. Showing or hiding acts on all
 * children, so a parented raider follows the platform.
 */
#include "game/objects/chinampa.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/enemy.h"
#include "game/objects/fall_on_step.h"

namespace game {

void Chinampa::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& s) {
            s["objects"]["chinampa"][gameObject().name] = {
                {"visible", state}, {"cracked", itsFalling}, {"sinks", sinks_}};
        },
        this);
}

void Chinampa::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void Chinampa::onStart() {
    if (chinampaRaider) {
        Enemy* raider = enemy ? enemy->getComponent<Enemy>() : nullptr;
        if (raider) {
            // Parented before the first HideShowPlatform call below, so the raider already takes
            // the initial state with the other children.
            enemy->setParent(&gameObject(), true);
            raider->SetChinampaOn(timeToDisappear);
        } else {
            engine::log::error("Chinampa " + gameObject().name +
                               ": chinampaRaider is set but enemy has no Enemy");
        }
    }
    if (!platform || !platform->getComponent<FallOnStep>() ||
        !platform->getComponent<engine::SpriteRenderer>())
        engine::log::error("Chinampa " + gameObject().name +
                           ": platform needs a FallOnStep and a SpriteRenderer");
    state = initialState;
    if (changeWhenSteped) initialDelay = 0;
    HideShowPlatform();
    // A negative start lengthens the first phase: with a delay of 1 and a limit of 3, the first
    // change comes after 4 seconds.
    elapsedTime = -initialDelay;
}

bool Chinampa::PlayerStandsOnIt() const {
    const FallOnStep* step = platform ? platform->getComponent<FallOnStep>() : nullptr;
    // The stepped flag is cleared when the platform is shown, not when contact ends. Once touched,
    // the timer therefore counts whenever the player is grounded, including while the platform is
    // hidden.
    return step && step->GetStepped() && player && player->GetIsGrounded();
}

void Chinampa::onUpdate() {
    if (!changeWhenSteped || PlayerStandsOnIt()) elapsedTime += engine().time().frameDelta;
    // With timeToDisappear at 3 the sprite cracks once 2 seconds have passed. itsFalling keeps
    // this from repeating on every update.
    if (elapsedTime > timeToDisappear - 1 && !itsFalling) {
        itsFalling = true;
        ChangeSprite();
    }
    DisAppear();
}

void Chinampa::DisAppear() {
    TimesUp(state ? timeToDisappear : reapearenceTime);
}

void Chinampa::TimesUp(float timeToChange) {
    if (elapsedTime < timeToChange) return;
    elapsedTime = 0;
    // Cleared before ChangeSprite, which reads it to choose the whole sprite, so the platform
    // comes back uncracked.
    itsFalling = false;
    ChangeSprite();
    state = !state;
    if (!state) ++sinks_;
    HideShowPlatform();
}

void Chinampa::HideShowPlatform() {
    for (engine::GameObject* child : gameObject().children())
        child->setActive(state);
    if (!state || !platform) return;
    // A platform that has just come back needs a new contact before it counts as stepped on.
    if (auto* step = platform->getComponent<FallOnStep>()) step->SetSteppedToFalse();
}

void Chinampa::ChangeSprite() {
    auto* renderer = platform ? platform->getComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer) renderer->sprite = itsFalling ? brokenSprite : sprite;
}

} // namespace game
