/*
 * Numbers colliders from one shared counter, the first getting 1.
 */
#include "engine/physics/collider.h"

namespace engine {
namespace {
std::uint32_t lastColliderId = 0;
} // namespace

Collider::Collider() : id_(++lastColliderId) {}

} // namespace engine
