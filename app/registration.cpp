#include "app/registration.h"

#include "app/demo/demo_components.h"
#include "engine/anim/register_anim.h"
#include "engine/audio/register_audio.h"
#include "engine/content/registry.h"
#include "engine/render/register_render.h"
#include "engine/ui/register_ui.h"
#include "game/audio/register_audio.h"
#include "game/audio/sound_check.h"
#include "game/foundation/register_foundation.h"

namespace app {

void registerAllTypes(engine::TypeRegistry& registry) {
    engine::registerRender(registry);
    engine::registerUi(registry);
    engine::registerAnim(registry);
    engine::registerAudio(registry);
    game::registerFoundation(registry);
    game::registerAudio(registry);
    demo::registerDemo(registry);
}

std::vector<engine::ContentCheck> gameContentChecks() { return {game::soundContentCheck()}; }

} // namespace app
