/*
 * Binds string names to the wave types' members so that data can create and fill them. Just the
 * settings are listed; WaveController's running state, such as its kill count, is left out.
 */
#include "game/waves/register_waves.h"

#include "engine/content/registry.h"
#include "game/waves/wave_controller.h"
#include "game/waves/wave_proxy.h"
#include "game/waves/wave_rooms.h"

namespace game {

void registerWaves(engine::TypeRegistry& registry) {
    registry.record<EnemyItem>("EnemyItem")
        .field("itemName", &EnemyItem::itemName)
        .field("enemyType", &EnemyItem::enemyType)
        .field("prefab", &EnemyItem::prefab);
    registry.component<WaveController>("WaveController")
        .field("playOnStart", &WaveController::playOnStart)
        .field("goArrow", &WaveController::goArrow)
        .field("data", &WaveController::data)
        .field("spawnPoints", &WaveController::spawnPoints)
        .field("enemyItems", &WaveController::enemyItems);
    registry.component<WaveRooms>("WaveRooms").field("room", &WaveRooms::room);
    // The cast picks the HasChildrem signature that takes a GameObject pointer; with overloads,
    // the bare name would be ambiguous.
    registry.component<WaveProxy>("WaveProxy")
        .method("HasChildrem",
                static_cast<void (WaveProxy::*)(engine::GameObject*)>(&WaveProxy::HasChildrem));
}

} // namespace game
