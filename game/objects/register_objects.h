#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The names data uses for the level objects and their enumerations.
void registerObjects(engine::TypeRegistry& registry);
} // namespace game
