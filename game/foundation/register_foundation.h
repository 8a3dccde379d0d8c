#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The names data uses for the shared enumerations.
void registerFoundation(engine::TypeRegistry& registry);
} // namespace game
