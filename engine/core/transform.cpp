/*
 * Resolves an object's local position, z rotation and scale into world values, and back, by
 * walking up the parent chain on each call; no world value is cached. Local setters stamp the
 * transform through touch(), and world setters convert into the parent's space and then go through
 * the local setters. The draw offset is kept apart from all this, so only drawnPosition() shows
 * it.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Shared by all transforms, so a later stamp is larger than any earlier one, whichever object it
// lands on. worldVersion() depends on this: with a parent at 7 and a child at 5 it gives 7, and
// moving the child next gives 8.
std::uint64_t versionCounter = 0;

Vec2 rotate(Vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

const Transform* parentOf(const Transform& t) {
    const GameObject* p = t.gameObject().parent();
    return p ? &p->transform() : nullptr;
}
} // namespace

void Transform::touch() {
    version_ = ++versionCounter;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    touch();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

// Scales, then rotates, then translates, then hands over to the parent. With scale 2, rotation 90
// and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0), then (0, 2), then (5, 2, 0).
Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = local * localScale_;
    Vec2 r = rotate(Vec2(p), localRotation_);
    Vec3 inParent(r.x + localPosition_.x, r.y + localPosition_.y, p.z + localPosition_.z);
    const Transform* parent = parentOf(*this);
    return parent ? parent->transformPoint(inParent) : inParent;
}

// Undoes transformPoint in reverse: the outermost parent first, then translation, rotation and
// scale. An axis scaled to 0 cannot be undone and gives 0 instead of infinity or NaN.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* parent = parentOf(*this);
    Vec3 inParent = parent ? parent->inverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition_;
    Vec2 r = rotate(Vec2(d), -localRotation_);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(d.z, localScale_.z)};
}

Vec3 Transform::position() const {
    const Transform* parent = parentOf(*this);
    return parent ? parent->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* parent = parentOf(*this);
    setLocalPosition(parent ? parent->inverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    const Transform* parent = parentOf(*this);
    return localRotation_ + (parent ? parent->rotation() : 0.f);
}

void Transform::setRotation(float worldDegrees) {
    const Transform* parent = parentOf(*this);
    setLocalRotation(worldDegrees - (parent ? parent->rotation() : 0.f));
}

// Multiplies scales axis by axis and ignores rotations between the levels, so it is only
// approximate when a rotated child sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    const Transform* parent = parentOf(*this);
    return parent ? parent->lossyScale() * localScale_ : localScale_;
}

// Skips touch(), so a new offset leaves the versions unchanged.
void Transform::setDrawOffset(Vec2 offset) {
    drawOffset_ = offset;
    drawOffsetAt_ = localPosition_;
}

Vec2 Transform::drawOffset() const {
    const Transform* parent = parentOf(*this);
    // Exact comparison is intended: any change of the local position drops the offset, while a
    // change of rotation or scale keeps it.
    const Vec2 own = localPosition_ == drawOffsetAt_ ? drawOffset_ : Vec2(0, 0);
    return parent ? own + parent->drawOffset() : own;
}

Vec3 Transform::drawnPosition() const {
    return position() + Vec3(drawOffset(), 0);
}

std::uint64_t Transform::worldVersion() const {
    const Transform* parent = parentOf(*this);
    return parent ? std::max(version_, parent->worldVersion()) : version_;
}

} // namespace engine
