#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The names data uses for level records and their enumerations.
void registerLevels(engine::TypeRegistry& registry);
} // namespace game
