#include "game/enemies/field_of_view.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"
#include "game/enemies/enemy.h"
#include "game/foundation/global_values.h"
#include "game/foundation/layers.h"

#include <cmath>

namespace game {

void FieldOfView::onCreate() {
    engine::GameObject* parent = gameObject().parent();
    enemy = parent ? parent->getComponent<Enemy>() : nullptr;
    if (const EnemyData* data = enemy ? enemy->GetData() : nullptr) {
        fov = data->GetFieldOfView();
        viewDistance = data->GetDistanceOfView();
        hitDistance = data->GetDistanceOfHit();
    }
}

void FieldOfView::SetAngle(bool i) {
    startingAngle = i ? 20.f : -170.f;
    startingAngleForView = i ? 0.f : 180.f;
    distanceForView = i ? 2.f : -2.f;
}

engine::Vec2 FieldOfView::GetVectorFromAngle(float angle) {
    const float radians = angle * 0.017453292f;
    return {std::cos(radians), std::sin(radians)};
}

int FieldOfView::RayCount() const {
    return enemy && enemy->ItShoots() ? rangedRays : meleeRays;
}

void FieldOfView::onUpdate() {
    if (!enemy) return;
    LookForPlayer();
    LookAhead();
}

void FieldOfView::LookForPlayer() {
    origin = enemy->transform().position();
    auto& physics = engine::PhysicsSystem::of(engine());
    const engine::Vec2 from(origin);
    const std::uint32_t shown = maskOf(GameLayers::of(physics.settings()).playerShown);
    const int n = RayCount();
    const float step = fov / static_cast<float>(n);
    bool seen = false, inReach = false;
    for (int k = 0; k <= n; ++k) {
        const engine::Vec2 direction = GetVectorFromAngle(startingAngle - static_cast<float>(k) * step);
        if (physics.raycast(from, direction, viewDistance, shown)) seen = true;
        if (physics.raycast(from, direction, hitDistance, shown)) inReach = true;
    }
    enemy->SetPlayerInSight(seen);
    enemy->SetPlayerToHit(seen && inReach);
}

void FieldOfView::LookAhead() {
    auto& physics = engine::PhysicsSystem::of(engine());
    const engine::Vec2 ahead = GetVectorFromAngle(startingAngleForView);
    const float reach = std::fabs(distanceForView);
    const bool lowWall = physics.raycast({origin.x, origin.y - 1}, ahead, reach, layerMask).has_value();
    const bool highWall = physics.raycast({origin.x, origin.y + 1}, ahead, reach, layerMask).has_value();
    const bool ground =
        physics.raycast({origin.x + distanceForView, origin.y - 1}, {0, -1}, 1, layerMask).has_value();
    enemy->SetNeedToTurn(lowWall || highWall || (!ground && enemy->GetNeed2TurnWNoGround()));
}

} // namespace game
