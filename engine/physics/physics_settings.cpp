/*
 * Answers which layers collide from a matrix with one row of bits per layer. A pair collides only
 * when both rows agree, so setCollision writes both; out-of-range layers collide with nothing.
 */
#include "engine/physics/physics_settings.h"

namespace engine {
namespace {
bool valid(int layer) {
    return layer >= 0 && layer < layerCount;
}
} // namespace

bool PhysicsSettings::collides(int a, int b) const {
    if (!valid(a) || !valid(b)) return false;
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    return (collisionMatrix[ua] & layerBit(b)) && (collisionMatrix[ub] & layerBit(a));
}

// A layer out of range gets an empty mask, since collides() refuses it against every other.
std::uint32_t PhysicsSettings::collisionMask(int layer) const {
    std::uint32_t mask = 0;
    for (int other = 0; other < layerCount; ++other)
        if (collides(layer, other)) mask |= layerBit(other);
    return mask;
}

void PhysicsSettings::setCollision(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    auto& rowA = collisionMatrix[static_cast<std::size_t>(a)];
    auto& rowB = collisionMatrix[static_cast<std::size_t>(b)];
    if (collide) {
        // Turning off 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
        rowA |= layerBit(b);
        rowB |= layerBit(a);
    } else {
        rowA &= ~layerBit(b);
        rowB &= ~layerBit(a);
    }
}

int PhysicsSettings::layerNamed(std::string_view name) const {
    if (name.empty()) return -1;
    // If two layers share a name, the lower index is returned.
    for (int i = 0; i < layerCount; ++i)
        if (layerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

} // namespace engine
