#pragma once
// 2D lights. When a scene has any light, everything in the world is multiplied by a light map: the
// global lights' colour times intensity everywhere, plus each point light's soft disc on top.
// A scene without lights is drawn fully lit.
#include "engine/render/roster.h"

namespace engine {

class GlobalLight2D : public Rostered<GlobalLight2D> {
  public:
    float intensity = 1;
    Color color;
};

class PointLight2D : public Rostered<PointLight2D> {
  public:
    float radius = 3; // world units where the light reaches zero
    float intensity = 1;
    Color color;
};

} // namespace engine
