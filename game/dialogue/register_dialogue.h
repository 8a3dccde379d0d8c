#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The names data uses for dialogue records.
void registerDialogue(engine::TypeRegistry& registry);
} // namespace game
