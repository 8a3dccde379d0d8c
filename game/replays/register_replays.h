#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The HUD's split label and the pause panel's run options.
void registerReplays(engine::TypeRegistry& registry);
} // namespace game
