#pragma once
// The scrape of a pushable block: played once when the block starts moving sideways with a visible
// player beside it, not when a touched block drops off an edge.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <cstdint>

namespace game {

class PushableAudioController : public engine::Component {
  public:
    static constexpr float touchDistance = 2;
    float minYVelocity = 0.05f;

    // Run time.
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vec3 previousVelocity{0, 0, 0};
    engine::Vec3 ikVelocity{0, 0, 0};
    engine::Vec3 previousPos{0, 0, 0};
    bool touchingPlayer = false;
    bool hasBeenTouched = false;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    int GetScrapeCount() const { return scrapes_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;

  private:
    int scrapes_ = 0;
    std::uint32_t playerMask_ = 0; // the shown player's layer, found once

    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
