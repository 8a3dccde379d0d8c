/*
 * Binds the names that scene data uses to the physics components' members and copies the project's
 * physics values into the struct the physics reads. The strings belong to the data format while
 * the member pointers belong to the code, so a member can be renamed freely but its string cannot.
 */
#include "engine/physics/register_physics.h"

#include "engine/content/project_settings.h"
#include "engine/content/registry.h"
#include "engine/physics/area_effector2d.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/box_collider3d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

void registerPhysics(TypeRegistry& r) {
    // Both enumerations are registered ahead of Rigidbody2D, which has a field of each type.
    r.enumeration<BodyType>(
        "BodyType",
        {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}});
    r.enumeration<RigidbodyInterpolation>(
        "RigidbodyInterpolation",
        {{"None", RigidbodyInterpolation::None}, {"Interpolate", RigidbodyInterpolation::Interpolate}});
    r.component<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType)
        .field("mass", &Rigidbody2D::mass)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("linearDrag", &Rigidbody2D::linearDrag)
        .field("angularDrag", &Rigidbody2D::angularDrag)
        .field("fixedRotation", &Rigidbody2D::fixedRotation)
        .field("interpolation", &Rigidbody2D::interpolation);
    // The fields shared by the 2D colliders are listed for the box and again for the polygon, so a
    // new shared field needs a line in both.
    r.component<BoxCollider2D>("BoxCollider2D")
        .field("isTrigger", &BoxCollider2D::isTrigger)
        .field("offset", &BoxCollider2D::offset)
        .field("friction", &BoxCollider2D::friction)
        .field("bounciness", &BoxCollider2D::bounciness)
        .field("size", &BoxCollider2D::size);
    r.component<PolygonCollider2D>("PolygonCollider2D")
        .field("isTrigger", &PolygonCollider2D::isTrigger)
        .field("offset", &PolygonCollider2D::offset)
        .field("friction", &PolygonCollider2D::friction)
        .field("bounciness", &PolygonCollider2D::bounciness)
        .field("points", &PolygonCollider2D::points);
    // No friction or bounciness here: Space3D tests overlaps and rays but pushes nothing apart.
    r.component<BoxCollider3D>("BoxCollider3D")
        .field("isTrigger", &BoxCollider3D::isTrigger)
        .field("center", &BoxCollider3D::center)
        .field("size", &BoxCollider3D::size);
    r.component<AreaEffector2D>("AreaEffector2D")
        .field("forceMagnitude", &AreaEffector2D::forceMagnitude)
        .field("forceAngle", &AreaEffector2D::forceAngle)
        .field("useGlobalAngle", &AreaEffector2D::useGlobalAngle);
}

// Replaces the struct's defaults for gravity, names and matrix alike. The rows are copied as they
// are, without being made symmetric.
PhysicsSettings physicsSettingsFrom(const ProjectSettings& project) {
    PhysicsSettings s;
    s.gravity = project.gravity;
    s.layerNames = project.layerNames;
    s.collisionMatrix = project.collisionMasks;
    return s;
}

} // namespace engine
