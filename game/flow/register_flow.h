#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The names data uses for the level flow's components.
void registerFlow(engine::TypeRegistry& registry);
} // namespace game
