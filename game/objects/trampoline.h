#pragma once
// A spring: the player's hurtbox touching it throws the player with a fixed impulse and restarts the
// bounce animation and sound.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/name_id.h"

namespace game {

class Trampoline : public engine::Component {
  public:
    engine::Vec2 force{0, 34};
    engine::Ref<engine::Animator> animator;
    static constexpr int jump_trigger = engine::nameId("jump");

    int GetBounceCount() const { return bounces_; }

    void onEnable() override;
    void onDisable() override;
    void onTriggerBegin(const engine::Contact& contact) override;

  private:
    int bounces_ = 0;
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
