#pragma once
// Every component type, record and enumeration the game's data may name, and the game's own content checks.
#include "engine/content/validator.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

namespace app {
void registerAllTypes(engine::TypeRegistry& registry);
std::vector<engine::ContentCheck> gameContentChecks();
} // namespace app
