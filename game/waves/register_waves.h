#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The names data uses for wave records and their enumerations.
void registerWaves(engine::TypeRegistry& registry);
} // namespace game
