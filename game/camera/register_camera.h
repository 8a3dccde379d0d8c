#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The names data uses for the camera's components.
void registerCamera(engine::TypeRegistry& registry);
} // namespace game
