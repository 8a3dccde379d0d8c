#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The flow controller and the small components level scenes place: checkpoints, trigger zones,
// object resets and the day/night look.
void registerLevelFlow(engine::TypeRegistry& registry);
} // namespace game
