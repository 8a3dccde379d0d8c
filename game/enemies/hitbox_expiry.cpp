/*
 * Runs a countdown in game time and destroys the object when it runs out or the component is
 * disabled. Schedule reuses a countdown the object already has, so a later call can only shorten
 * it.
 */
#include "game/enemies/hitbox_expiry.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <algorithm>

namespace game {

void HitboxExpiry::onUpdate() {
    remaining -= engine::gameTime().frameDelta;
    if (remaining <= 0) engine().destroy(gameObject());
}

void HitboxExpiry::onDisable() {
    engine().destroy(gameObject());
}

void HitboxExpiry::ExpireWithin(float seconds) {
    // With 0.4 s left, a request for 1 s keeps 0.4 and a request for 0.1 s leaves 0.1.
    remaining = std::min(remaining, seconds);
}

void HitboxExpiry::Schedule(engine::GameObject& _object, float seconds) {
    if (auto* expiry = _object.getComponent<HitboxExpiry>()) {
        expiry->ExpireWithin(seconds);
        return;
    }
    _object.addComponent<HitboxExpiry>().remaining = seconds;
}

} // namespace game
