#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The names data uses for the player's components, their fields and operations, and for the
// player test scene's helpers.
void registerPlayer(engine::TypeRegistry& registry);
} // namespace game
