#pragma once
// A thrower's aim and its dotted preview. The pointer is a pull-back handle: the stone leaves away
// from it, at 5 units per second for every unit between the pointer and the thrower; the origin
// marker turns to the launch direction and is where the preview starts. ParabolicShow shows or hides a
// thrower's preview from elsewhere.
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <optional>
#include <vector>

namespace game {

class Parabolic : public engine::Component {
  public:
    // Authored.
    engine::Ref<engine::GameObject> pointer;
    engine::Ref<engine::GameObject> origin;
    engine::TemplateRef point; // one dot of the preview
    int numberOfPoints = 0;
    float spaceBetweenPoints = 0; // seconds of flight between dots

    // Run time.
    float launchForce = 0;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> points;
    engine::Vec2 direction{0, 0}; // not normalised
    engine::Vec2 shootingPoint{0, 0};
    engine::Vec2 pointToShoot{0, 0};

    static constexpr float speedPerUnit = 5;

    void onCreate() override;

    void ShowThrow();
    float GetLaunchForce() const { return launchForce; }
    // The origin marker's right axis, a unit vector; zero without a marker.
    engine::Vec2 GetDirection() const;
    void ShowTrayectory();
    void DestroyPoints();
    engine::Vec2 PointPosition(float time) const;

  private:
    void Aim();
};

class ParabolicShow : public engine::Component {
  public:
    engine::Ref<engine::GameObject> enemy; // the thrower

    engine::Ref<Parabolic> parabolic;
    engine::Vec2 shootingPoint{0, 0};
    float launchForce = 0;

    void ShowTrayectory();
    void HideTrayectory();
};

} // namespace game
