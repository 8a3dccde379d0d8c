/*
 * Keeps the component's fields, its Box2D body and its object's transform in agreement. Fields
 * reach the body through applyFields, poses come back through writePose, and syncedVersion_ marks
 * the transform version both last agreed on, so a different version means something else moved the
 * object. World2D creates and destroys the body; without one, getters fall back to the transform
 * or to zero. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/world2d.h"

#include <algorithm>

namespace engine {
namespace {
b2BodyType toB2(BodyType t) {
    switch (t) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}
} // namespace

void Rigidbody2D::onEnable() {
    if (auto* physics = engine().system<PhysicsSystem>())
        physics->world2D().addBody(*this);
    else
        log::error("Rigidbody2D on '" + gameObject().name +
                   "' is not simulated: the engine has no PhysicsSystem");
}

void Rigidbody2D::onDisable() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody2D::applyFields() {
    if (!body_) return;
    // Type and fixed rotation count as mass changes as well: Box2D recomputes the mass from the
    // fixtures when either is set, which would replace the amount in the mass field.
    bool massChanged = mass != applied_.mass;
    if (bodyType != applied_.bodyType) {
        body_->SetType(toB2(bodyType));
        applied_.bodyType = bodyType;
        massChanged = true;
    }
    if (fixedRotation != applied_.fixedRotation) {
        body_->SetFixedRotation(fixedRotation);
        applied_.fixedRotation = fixedRotation;
        massChanged = true;
    }
    body_->SetGravityScale(gravityScale);
    body_->SetLinearDamping(std::max(0.f, linearDrag));
    body_->SetAngularDamping(std::max(0.f, angularDrag));
    if (!massChanged) return;
    if (!(mass > 0) && mass != applied_.mass)
        log::error("Rigidbody2D on '" + gameObject().name + "': mass: must be above 0, got " +
                   std::to_string(mass) + "; using 1");
    applyMass();
}

void Rigidbody2D::applyMass() {
    // Recorded for static and kinematic bodies too, though they use no mass. A later switch to
    // Dynamic gets back here through the type change.
    applied_.mass = mass;
    if (body_->GetType() != b2_dynamicBody) return;
    // The colliders give the centre and the spread of the mass; the field gives the amount.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    const float amount = mass > 0 ? mass : 1.f;
    // Inertia grows in proportion to mass: if the colliders give mass 2 and inertia 0.8 and the
    // field says 5, inertia becomes 0.8 * 5 / 2 = 2. With no solid collider it is 0, and forces
    // cannot turn the body.
    data.I = data.mass > 0 ? data.I * (amount / data.mass) : 0.f;
    data.mass = amount;
    body_->SetMassData(&data);
}

void Rigidbody2D::writePose() {
    Transform& t = transform();
    const Vec3 now = t.position();
    const Vec2 p = toVec(body_->GetPosition());
    if (now.x != p.x || now.y != p.y) t.setPosition(Vec3(p, now.z));
    const float degrees = glm::degrees(body_->GetAngle());
    if (t.rotation() != degrees) t.setRotation(degrees);
    // Read after the writes above, or syncBodies would take them for an outside move, teleport the
    // body and restart its drawn motion.
    syncedVersion_ = t.worldVersion();
}

void Rigidbody2D::recordStepPose() {
    previousStepPose_ = lastStepPose_;
    lastStepPose_ = toVec(body_->GetPosition());
}

void Rigidbody2D::restartDrawnMotion() {
    lastStepPose_ = previousStepPose_ = body_ ? toVec(body_->GetPosition()) : Vec2(transform().position());
}

void Rigidbody2D::placeDrawnPose(float remainder) {
    Transform& t = transform();
    // Moved by something else since the step: drawn where it was put.
    if (interpolation == RigidbodyInterpolation::None || t.worldVersion() != syncedVersion_) {
        t.setDrawOffset({0, 0});
        return;
    }
    // The offset leads back from the true pose: with steps at x 1 and then 3 and a remainder of
    // 0.25, it is (1 - 3) * 0.75 = -1.5, so the body is drawn at 1.5.
    t.setDrawOffset((previousStepPose_ - lastStepPose_) * (1 - remainder));
}

Vec2 Rigidbody2D::position() const {
    // A transform moved since the last step is where the body goes next: "position + delta" from a
    // component must build on that move, not undo it.
    if (!body_ || transform().worldVersion() != syncedVersion_) return Vec2(transform().position());
    return toVec(body_->GetPosition());
}

void Rigidbody2D::setPosition(Vec2 p) {
    if (body_) {
        body_->SetTransform(toB2(p), body_->GetAngle());
        body_->SetAwake(true);
    }
    Transform& t = transform();
    t.setPosition(Vec3(p, t.position().z));
    // Marked as agreed, so syncBodies does not see a teleport; the recorded step poses stay, and
    // the drawn body glides to p.
    syncedVersion_ = t.worldVersion();
}

float Rigidbody2D::rotation() const {
    return body_ ? glm::degrees(body_->GetAngle()) : transform().rotation();
}

void Rigidbody2D::setRotation(float degrees) {
    if (body_) {
        body_->SetTransform(body_->GetPosition(), glm::radians(degrees));
        body_->SetAwake(true);
    }
    transform().setRotation(degrees);
    syncedVersion_ = transform().worldVersion();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? toVec(body_->GetLinearVelocity()) : Vec2(0, 0);
}

void Rigidbody2D::setVelocity(Vec2 v) {
    // Box2D ignores a velocity set on a static body, so a change from Static to Dynamic has to
    // reach the body first.
    applyFields();
    if (body_) body_->SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : 0.f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    applyFields();
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    applyFields(); // the impulse divides by the mass as it is now
    if (body_) body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

void Rigidbody2D::addForce(Vec2 force) {
    applyFields();
    if (body_) body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::isSleeping() const {
    // A static body never counts as sleeping, since it has no motion to stop or resume.
    return body_ && body_->GetType() != b2_staticBody && !body_->IsAwake();
}

} // namespace engine
