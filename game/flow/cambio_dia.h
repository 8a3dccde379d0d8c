#pragma once
// The day/night look of a scene: tints a list of sprites and sets a 2D light's intensity for the time
// of day of the current room.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/lights.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/flow_enums.h"

#include <vector>

namespace game {

class CambioDia : public engine::Component {
  public:
    inline static engine::Ref<CambioDia> Instance; // set on creation

    std::vector<engine::Ref<engine::SpriteRenderer>> m_SpriteRenderer;
    engine::Vec3 D_Colors{1, 1, 1}; // day tint, red green blue
    engine::Vec3 N_Colors{1, 1, 1}; // night tint
    engine::Color d_NewColor;
    engine::Color n_NewColor;
    engine::Ref<engine::GlobalLight2D> luz;
    float DayIntensity = 1;
    float NightIntensity = 0.3f;

    void SetTimeOfDayColor(TimeOfDay _timeOfDay);
    void DayColor() { SetTimeOfDayColor(TimeOfDay::Day); }
    void NightColor() { SetTimeOfDayColor(TimeOfDay::Night); }

    void onCreate() override;
};

} // namespace game
