#pragma once
// Scenery that hovers along a sine path about where it started, or bounces between bounds at a
// constant speed, with per-axis speeds that can alternate on timers.
#include "engine/core/math.h"
#include "game/objects/environmental.h"

namespace game {

class Hover : public Environmental {
  public:
    enum class MovementType { Sine = 0, PingPong = 1 };

    MovementType movementType = MovementType::Sine;
    engine::Vec3 speed{0, 0, 0};
    engine::Vec3 variation{0, 0, 0};
    engine::Vec3 timeBeforeVariation{0, 0, 0};
    engine::Vec3 timeAfterVariation{0, 0, 0};
    engine::Vec3 amplitude{0, 0, 0};
    bool useDirectionFromCenter = false;

    // Run time.
    engine::Vec3 initialSpeed{0, 0, 0};
    float x = 0, y = 0, z = 0;
    engine::Vec3 initialPos{0, 0, 0};

    void Play() override;

  private:
    static constexpr float fullTurn = 6.2831855f;

    void CircularProgression(float& _val, float _speed) const;
    float GetUpdateTime() const;
    static engine::Vec3 MakePositive(engine::Vec3 v) { return glm::abs(v); }
    engine::Routine Hover_Coroutine();
    engine::Routine Variate(int axis);
};

} // namespace game
