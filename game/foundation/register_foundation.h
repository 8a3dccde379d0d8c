#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The names data uses for the shared enumerations, and the input manager with its Call_ operations.
void registerFoundation(engine::TypeRegistry& registry);
} // namespace game
