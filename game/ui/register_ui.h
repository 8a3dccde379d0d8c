#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The HUD and menu components.
void registerGameUi(engine::TypeRegistry& registry);

} // namespace game
