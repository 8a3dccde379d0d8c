/*
 * Turns the offset between a pointer and a thrower into a launch speed and direction, and places
 * dots along the resulting arc under gravity. ShowThrow aims again before it draws, while
 * ShowTrayectory alone draws from the last aim. ParabolicShow looks its thrower's Parabolic up on
 * every call and keeps a copy of the launch force.
 */
#include "game/enemies/parabolic.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"

#include <cmath>

namespace game {

namespace {
// The length test avoids a division by zero when pointer and thrower coincide.
engine::Vec2 normalizedOrZero(engine::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? v / length : engine::Vec2(0, 0);
}
} // namespace

void Parabolic::onCreate() {
    DestroyPoints();
    Aim();
}

void Parabolic::Aim() {
    shootingPoint = engine::Vec2(transform().position());
    if (!pointer) {
        engine::log::error("Parabolic on '" + gameObject().name + "' has no pointer; it keeps its aim");
        return;
    }
    pointToShoot = engine::Vec2(pointer->transform().position());
    // With the thrower at (0, 0) and the pointer at (-3, -4), the pull is 5 units long, so
    // launchForce is 25, direction is (3, 4) and the marker turns to about 53 degrees.
    const engine::Vec2 pull = pointToShoot - shootingPoint;
    launchForce = speedPerUnit * std::sqrt(pull.x * pull.x + pull.y * pull.y);
    direction = shootingPoint - pointToShoot;
    // A pointer on the thrower gives no direction: the marker keeps the one it had.
    if (origin && (direction.x != 0 || direction.y != 0))
        origin->transform().setRotation(std::atan2(direction.y, direction.x) * 57.295776f);
}

void Parabolic::ShowThrow() {
    Aim();
    ShowTrayectory();
}

engine::Vec2 Parabolic::GetDirection() const {
    if (!origin) return {0, 0};
    const float radians = origin->transform().rotation() * 0.017453292f;
    return {std::cos(radians), std::sin(radians)};
}

engine::Vec2 Parabolic::PointPosition(float time) const {
    // The aim is measured from the thrower, but the arc starts at the marker when there is one.
    const engine::Vec2 o = origin ? engine::Vec2(origin->transform().position()) : shootingPoint;
    const engine::Vec2 g = engine::PhysicsSystem::of(engine()).settings().gravity;
    return o + normalizedOrZero(direction) * launchForce * time + 0.5f * g * time * time;
}

void Parabolic::ShowTrayectory() {
    DestroyPoints();
    // Starts a fresh list, because DestroyPoints destroys the dots but leaves their entries
    // behind.
    points.emplace();
    if (numberOfPoints <= 0 || !point) return;
    for (int i = 0; i < numberOfPoints; ++i) {
        engine::GameObject* dot = engine().instantiate(*point.get());
        if (!dot) continue;
        dot->transform().setPosition(PointPosition(spaceBetweenPoints * static_cast<float>(i)));
        dot->transform().setRotation(0);
        dot->setParent(&gameObject());
        points->emplace_back(dot);
    }
}

void Parabolic::DestroyPoints() {
    // The optional holds no list until the first preview.
    if (!points) return;
    for (auto& dot : *points)
        if (dot) engine().destroyNow(*dot);
}

void ParabolicShow::ShowTrayectory() {
    parabolic = enemy ? enemy->getComponent<Parabolic>() : nullptr;
    if (!parabolic) return;
    shootingPoint = engine::Vec2(transform().position());
    parabolic->ShowThrow();
    launchForce = parabolic->launchForce;
}

void ParabolicShow::HideTrayectory() {
    parabolic = enemy ? enemy->getComponent<Parabolic>() : nullptr;
    if (parabolic) parabolic->DestroyPoints();
}

} // namespace game
