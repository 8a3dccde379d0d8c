#pragma once
// Ends an enemy's strike hitbox or projectile: it is destroyed when its time is up, and also when it is
// switched off with its enemy, so no strike comes back with a revived enemy and no projectile outlives
// its time because the shooter left the scene.
#include "engine/core/component.h"

namespace game {

class HitboxExpiry : public engine::Component {
  public:
    float remaining = 0; // seconds of scaled time

    void onUpdate() override;
    void onDisable() override;
    // Brings the end forward to at most `seconds` from now.
    void ExpireWithin(float seconds);
    // Gives the object an expiry, or brings its end forward.
    static void Schedule(engine::GameObject& _object, float seconds);
};

} // namespace game
