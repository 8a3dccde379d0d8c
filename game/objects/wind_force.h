#pragma once
// A wind zone: an area effector that pushes left or right, with two particle systems and a sound
// object that follow it. It blows steadily, stays calm, or alternates every `intervalo` seconds.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/area_effector2d.h"
#include "engine/render/particles.h"

#include <vector>

namespace game {

class WindForce : public engine::Component {
  public:
    enum class Direction { None = 0, Left = 1, Rigth = 4, LeftNone = 5, RigthNone = 6 };

    engine::Ref<engine::GameObject> sfxBox;
    std::vector<Direction> directions;
    engine::Ref<engine::AreaEffector2D> area;
    float force = 30;
    float intervalo = 0;
    engine::Ref<engine::ParticleSystem> windParticle;
    engine::Ref<engine::ParticleSystem> windParticleBig;
    engine::Vec3 flip{0, 0, 0};

    // Run time.
    engine::RoutineHandle coroutine;
    bool flagEnter = false;

    bool CheckFlag(Direction _direction) const;
    void Force();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    static constexpr float calmSimulationSpeed = 0.5f;
    static constexpr float blowingSimulationSpeed = 3.74f;
    static constexpr float smallParticleForce = 177.15f;
    static constexpr float bigParticleForce = 56.5f;

    void Calm(bool withBigParticles);
    void Blow(float sign); // -1 left, +1 right
    bool PartsAreSet() const;
    engine::Routine ChangeForce(float waitTime, float sign);

    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
