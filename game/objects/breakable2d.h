/*
 * Declares the settings and run-time state of a break target. breakageMethod selects how the break
 * is shown, and afterBreaking selects what happens to the object once that is over. The two
 * choices are independent, and both routines share ManageAfterBreakage as their last step.
 */
#pragma once
// Something a hitbox breaks: it plays a break animation or bursts into particles, may release a
// collectible, then is destroyed or only deactivated until the player next revives.
#include "engine/anim/animator.h"
#include "engine/content/references.h"
#include "engine/core/event.h"
#include "engine/core/name_id.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/hit_target.h"

#include <vector>

namespace game {

class Breakable2D : public BreakTarget {
  public:
    enum class BreakageMethod { Animation = 0, Physics = 1, Particle = 2 };
    // Only Disable leaves an object that a revive can bring back; Destroy also ends its revive
    // subscription.
    enum class AfterBreaking { Destroy = 0, Disable = 1 };

    BreakageMethod breakageMethod = BreakageMethod::Animation;
    engine::Ref<engine::Animator> myAnim;
    engine::Ref<engine::Collider2D> myCollider;
    std::vector<engine::Ref<engine::SpriteRenderer>> myRenderers;
    static constexpr int break_trigger = engine::nameId("break");
    static constexpr const char* break_animTag = "Break";
    engine::TemplateRef containedCollectible;
    engine::TemplateRef breakageParticle;
    AfterBreaking afterBreaking = AfterBreaking::Destroy;

    // Seconds the burst lives, and also how long the object itself waits before being destroyed or
    // deactivated.
    static constexpr float particleLifetime = 5;

    void Break() override;
    int GetBreakCount() const { return breaks_; }

    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;

  private:
    engine::Routine ParticleBreakage();
    engine::Routine WaitForBreakAnimation();
    void ManageAfterBreakage();
    void SetMyselfActive();
    void SetRenderers(bool on);

    // Not reset by a revive, so it adds up over repeated breaks.
    int breaks_ = 0;
    engine::RoutineHandle breakage_cr;
    engine::ListenerId revive_ = 0;
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
