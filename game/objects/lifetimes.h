#pragma once
// Ways for an object to end its own life, and the effect it leaves behind.
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/render/particles.h"

namespace game {

// Destroys its object `timeToDie` seconds after its first frame.
class DestroyObject : public engine::Component {
  public:
    float timeToDie = 3;
    void onStart() override;

  private:
    engine::Routine Die();
};

// Destroys its object `timeToLive` seconds after each enabling, unless overridden.
class AutoShutdownGameObject : public engine::Component {
  public:
    float timeToLive = 0; // 0 … 15
    bool isOverride = false;

    void Override(bool _value) { isOverride = _value; }
    void onEnable() override;

  private:
    engine::Routine AutoShutdownCoroutine();
};

// Plays its particle effect one cycle, then deactivates (or with `kill` destroys) the object, so a
// pooled effect runs once more every time it is enabled.
class ParticlesAutoShutDown : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> ps;
    bool kill = false;
    void onEnable() override;

  private:
    engine::Routine ShutDown();
};

// Leaves an impact effect where its object was destroyed.
class DestroyParticle : public engine::Component {
  public:
    engine::TemplateRef vfxImpact;
    void onDestroy() override;
};

} // namespace game
