#pragma once
// What a component learns about a contact or trigger overlap.
#include "engine/core/math.h"

namespace engine {

class Component;
class GameObject;

struct Contact {
    Component* collider = nullptr;      // this side's collider
    Component* otherCollider = nullptr; // the collider touched
    GameObject* otherObject = nullptr;  // the object that holds otherCollider
    Vec2 point{0, 0};  // first contact point (world); the other collider's centre for triggers
    Vec2 normal{0, 0}; // from this side towards the other
};

} // namespace engine
