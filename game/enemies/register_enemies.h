#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The enemies' components, their records and enumerations.
void registerEnemies(engine::TypeRegistry& registry);
} // namespace game
