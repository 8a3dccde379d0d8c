/*
 * Adds the box to the 3D space when enabled and removes it when disabled. Both steps advance the
 * generation first, so contact events found earlier no longer match this collider, even if it is
 * off only for a moment.
 */
#include "engine/physics/box_collider3d.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/space3d.h"

namespace engine {

void BoxCollider3D::onEnable() {
    nextGeneration();
    if (auto* physics = engine().system<PhysicsSystem>())
        physics->space3D().add(*this);
    else
        log::error("BoxCollider3D on '" + gameObject().name +
                   "' is not in any space: the engine has no PhysicsSystem");
}

void BoxCollider3D::onDisable() {
    nextGeneration();
    if (space_) space_->remove(*this);
}

} // namespace engine
