#pragma once
// What a ray cast found.
#include "engine/core/math.h"

namespace engine {

class BoxCollider3D;
class Collider2D;
class GameObject;

struct RayHit {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr; // the collider's object
    Vec2 point{0, 0};
    Vec2 normal{0, 0}; // of the surface hit; against the ray when it started inside the collider
    float distance = 0;
};

struct RayHit3D {
    BoxCollider3D* collider = nullptr;
    GameObject* object = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
};

} // namespace engine
