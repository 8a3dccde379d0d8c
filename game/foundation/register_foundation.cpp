#include "game/foundation/register_foundation.h"

#include "engine/content/registry.h"
#include "game/foundation/sides.h"

namespace game {

void registerFoundation(engine::TypeRegistry& registry) {
    registry.enumeration<Side>("Side", {{"Left", Side::Left}, {"Right", Side::Right}, {"Up", Side::Up}, {"Down", Side::Down}});
    registry.enumeration<Sex>("Sex", {{"Male", Sex::Male}, {"Female", Sex::Female}});
}

} // namespace game
