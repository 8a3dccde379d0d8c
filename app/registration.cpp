/*
 * Gathers in one place what the engine, the game and the demos add to the type registry, and which
 * checks the game runs on its content. registerAllTypes passes the same registry through one
 * register function per module, engine modules first, then the game's, then the demos'.
 * gameContentChecks only builds the list; running the checks is left to its caller. Neither keeps
 * any state.
 */
#include "app/registration.h"

#include "app/demo/camera_test_components.h"
#include "app/demo/demo_components.h"
#include "engine/anim/register_anim.h"
#include "engine/audio/register_audio.h"
#include "engine/content/registry.h"
#include "engine/media/register_media.h"
#include "engine/physics/register_physics.h"
#include "engine/render/register_render.h"
#include "engine/tilemap/register_tilemap.h"
#include "engine/ui/register_ui.h"
#include "game/audio/register_audio.h"
#include "game/audio/sound_check.h"
#include "game/camera/register_camera.h"
#include "game/dialogue/register_dialogue.h"
#include "game/enemies/register_enemies.h"
#include "game/flow/register_flow.h"
#include "game/flow/register_level_flow.h"
#include "game/flow/timer_checks.h"
#include "game/foundation/layers.h"
#include "game/foundation/register_foundation.h"
#include "game/levels/level_checks.h"
#include "game/levels/register_levels.h"
#include "game/objects/register_objects.h"
#include "game/player/register_player.h"
#include "game/replays/register_replays.h"
#include "game/ui/register_ui.h"
#include "game/waves/register_waves.h"

namespace app {

// Registers nothing by itself: a new module's types reach the registry through here only once its
// register function is called below.
void registerAllTypes(engine::TypeRegistry& registry) {
    engine::registerPhysics(registry);
    engine::registerRender(registry);
    engine::registerTileMap(registry);
    engine::registerUi(registry);
    engine::registerAnim(registry);
    engine::registerMedia(registry);
    engine::registerAudio(registry);
    game::registerFoundation(registry);
    game::registerAudio(registry);
    game::registerPlayer(registry);
    game::registerEnemies(registry);
    game::registerWaves(registry);
    game::registerObjects(registry);
    game::registerDialogue(registry);
    game::registerLevels(registry);
    game::registerFlow(registry);
    game::registerCamera(registry);
    game::registerLevelFlow(registry);
    game::registerGameUi(registry);
    game::registerReplays(registry);
    demo::registerDemo(registry);
    demo::registerCameraTest(registry);
}

// The sound check is the odd one out: soundContentCheck is called while the list is built and its
// result is stored, whereas the others are stored as functions to be called later.
std::vector<engine::ContentCheck> gameContentChecks() {
    return {game::checkLevelData, game::checkLevelScenes, game::checkTypedPasswords,
            game::soundContentCheck(), game::checkLayers};
}

} // namespace app
