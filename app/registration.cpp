#include "app/registration.h"

#include "app/demo/demo_components.h"
#include "engine/content/registry.h"
#include "game/foundation/register_foundation.h"

namespace app {

void registerAllTypes(engine::TypeRegistry& registry) {
    game::registerFoundation(registry);
    demo::registerDemo(registry);
}

std::vector<engine::ContentCheck> gameContentChecks() { return {}; }

} // namespace app
