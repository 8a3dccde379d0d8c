/*
 * Enters the effector in the 2D world while it is enabled and takes it out again when disabled.
 * world_ stays null when there is no PhysicsSystem, which is how onDisable knows there is nothing
 * to undo.
 */
#include "engine/physics/area_effector2d.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/world2d.h"

namespace engine {

void AreaEffector2D::onEnable() {
    if (auto* physics = engine().system<PhysicsSystem>()) {
        world_ = &physics->world2D();
        world_->addEffector(*this);
    } else {
        log::error("AreaEffector2D on '" + gameObject().name +
                   "' pushes nothing: the engine has no PhysicsSystem");
    }
}

void AreaEffector2D::onDisable() {
    if (world_) world_->removeEffector(*this);
    world_ = nullptr;
}

} // namespace engine
