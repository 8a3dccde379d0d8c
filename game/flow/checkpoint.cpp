/*
 * Works out a standing position on the floor below the checkpoint at start, and hands it to the
 * FlowController when the player first enters the trigger. FlowController copies the position, so
 * it has to be final before that entry.
 */
#include "game/flow/checkpoint.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"
#include "game/flow/flow_controller.h"
#include "game/foundation/global_values.h"
#include "game/foundation/layers.h"
#include "game/player/player.h"

namespace game {

void Checkpoint::onStart() {
    const engine::Vec3 here = transform().position();
    auto floor = engine::PhysicsSystem::of(engine()).raycast(engine::Vec2(here), {0, -1}, floorCheckHeight,
                                                             GameLayers::of(engine()).walkableOrPushable());
    if (!floor) {
        // No floor within reach: the player reappears at the checkpoint itself.
        spawnPosition = {here.x, here.y, 0};
        return;
    }
    // Lifts the player's centre by half her collider so that she stands on the floor: floor at y 2
    // and a height of 1.8 give 2.9. Without a player the point lies on the floor itself.
    const float halfHeight = Player::Instance ? Player::Instance->GetColliderSize().y * 0.5f : 0.f;
    spawnPosition = {floor->point.x, floor->point.y + halfHeight, 0};
}

void Checkpoint::onTriggerBegin(const engine::Contact& contact) {
    if (alreadyReached || !contact.otherObject || contact.otherObject->tag != GlobalValues::player_tag)
        return;
    if (FlowController* flow = FlowController::Instance.get()) flow->SetLastCheckpoint(*this);
    alreadyReached = true;
    engine::log::message("Checkpoint " + gameObject().name + " reached");
}

} // namespace game
