/*
 * Joins a 2D collider to the physics world and answers questions about its body and extent.
 * Switching on or off advances the generation, which makes contact events already found for it out
 * of date.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/world2d.h"

#include <algorithm>

namespace engine {

void Collider2D::onEnable() {
    nextGeneration();
    if (auto* physics = engine().system<PhysicsSystem>())
        physics->world2D().addCollider(*this);
    else
        log::error(std::string(typeName()) + " on '" + gameObject().name +
                   "' collides with nothing: the engine has no PhysicsSystem");
}

void Collider2D::onDisable() {
    nextGeneration();
    if (world_) world_->removeCollider(*this);
}

// Searches from the collider's own object upwards and skips bodies that are disabled or inactive,
// so a switched-off body lets one further up be found.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

GameObject* Collider2D::bodyObject() const {
    return body_ ? &body_->gameObject() : nullptr;
}

Bounds2D Collider2D::bounds() const {
    const Transform& t = transform();
    const std::vector<Vec2> corners = outline();
    // With no corners the result is a box of no size at the object's position.
    if (corners.empty()) return {Vec2(t.position()), Vec2(t.position())};
    // Starting from a real corner keeps the default (0, 0) out of the box. Every corner is
    // transformed because turning changes the extent: a 2 by 2 box turned 45 degrees is about 2.83
    // wide.
    Bounds2D b{Vec2(t.transformPoint(Vec3(corners[0], 0))), Vec2(t.transformPoint(Vec3(corners[0], 0)))};
    for (Vec2 p : corners) {
        const Vec2 w(t.transformPoint(Vec3(p, 0)));
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    return b;
}

} // namespace engine
