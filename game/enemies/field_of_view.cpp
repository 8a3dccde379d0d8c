/*
 * Casts an enemy's sight and feeler rays each frame and reports the results to the hub.
 * LookForPlayer runs first because it refreshes origin, which LookAhead and the drawn fan also
 * use. SetAngle supplies the directions and the signed reach, while the fan's width and lengths
 * are copied once from the enemy's data.
 */
#include "game/enemies/field_of_view.h"

#include "engine/core/debug_draw.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "game/enemies/enemy.h"
#include "game/foundation/global_values.h"
#include "game/foundation/layers.h"

#include <algorithm>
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

// The fan opens from startingAngle by decreasing angles. With a width of 30 degrees it covers 20
// down to -10 facing right, and -170 down to -200 (the same as 160) facing left.
void FieldOfView::SetAngle(bool i) {
    startingAngle = i ? 20.f : -170.f;
    startingAngleForView = i ? 0.f : 180.f;
    distanceForView = i ? 2.f : -2.f;
}

engine::Vec2 FieldOfView::GetVectorFromAngle(float angle) {
    const float radians = angle * 0.017453292f;
    return {std::cos(radians), std::sin(radians)};
}

void FieldOfView::onEnable() {
    if (auto* render = engine().system<engine::RenderSystem>()) render->addPass(this);
}

// The render system was given a pointer to this object, so it has to be withdrawn when the
// component is switched off.
void FieldOfView::onDisable() {
    if (auto* render = engine().system<engine::RenderSystem>()) render->removePass(this);
}

void FieldOfView::drawWorldUi(engine::Painter& painter, const engine::Camera& camera) {
    if (!drawFans || !enemy) return;
    const engine::Color faint{1, 0.95f, 0.6f, 0.35f};
    auto toScreen = [&camera](engine::Vec2 world) {
        const engine::Vec3 s = camera.worldToScreenPoint(engine::Vec3(world, 0));
        // Flips y: 100 on a screen 720 pixels high becomes 620.
        return engine::Vec2(s.x, static_cast<float>(camera.pixelHeight()) - s.y);
    };
    const engine::Vec2 from(origin);
    const int n = RayCount();
    engine::Vec2 previous = from;
    for (int k = 0; k <= n; ++k) {
        const float a = startingAngle - static_cast<float>(k) * fov / static_cast<float>(n);
        const engine::Vec2 end = from + GetVectorFromAngle(a) * viewDistance;
        // Only the two outer rays are drawn from the eye; the others just add their ends to the
        // outline.
        if (k == 0 || k == n) painter.line(toScreen(from), toScreen(end), faint);
        if (k > 0) painter.line(toScreen(previous), toScreen(end), faint);
        previous = end;
    }
}

// Counts the gaps between rays, not the rays: the loops run from 0 to n inclusive, so 7 means
// eight rays.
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
    // The view ray and the reach ray of a direction find the same closest collider, so one ray of
    // the longer length tells both. Once both are known the rest of the fan changes nothing, unless
    // the debug overlay is to show every ray; nothing on the shown layer within reach of the fan, no ray.
    const float longest = std::max(viewDistance, hitDistance);
    const engine::DebugDraw* debug = engine().system<engine::DebugDraw>();
    const bool everyRay = debug && debug->enabled;
    bool seen = false, inReach = false;
    // The square reaches the longest ray length in every direction and so contains the whole fan.
    // Both flags are still written as false, or the hub would keep an old sighting.
    if (!everyRay &&
        !physics.anyColliderInBox(from - engine::Vec2(longest), from + engine::Vec2(longest), shown)) {
        enemy->SetPlayerInSight(false);
        enemy->SetPlayerToHit(false);
        return;
    }
    for (int k = 0; k <= n && (everyRay || !(seen && inReach)); ++k) {
        const engine::Vec2 direction = GetVectorFromAngle(startingAngle - static_cast<float>(k) * step);
        if (auto hit = physics.raycast(from, direction, longest, shown)) {
            seen = seen || hit->distance <= viewDistance;
            inReach = inReach || hit->distance <= hitDistance;
        }
    }
    enemy->SetPlayerInSight(seen);
    // Reach counts only together with sight, so a hit distance longer than the view distance gains
    // nothing.
    enemy->SetPlayerToHit(seen && inReach);
}

// Feels for walls one unit below and above the origin and for ground ahead of the feet. For an
// enemy at (10, 5) facing right, the wall rays start at heights 4 and 6 and run 2 units, and the
// ledge ray drops from (12, 4) to (12, 3).
void FieldOfView::LookAhead() {
    auto& physics = engine::PhysicsSystem::of(engine());
    const engine::Vec2 ahead = GetVectorFromAngle(startingAngleForView);
    const float reach = std::fabs(distanceForView);
    const bool lowWall = physics.raycast({origin.x, origin.y - 1}, ahead, reach, layerMask).has_value();
    const bool highWall = physics.raycast({origin.x, origin.y + 1}, ahead, reach, layerMask).has_value();
    const bool ground =
        physics.raycast({origin.x + distanceForView, origin.y - 1}, {0, -1}, 1, layerMask).has_value();
    // A wall always asks for a turn; missing ground does so only for an enemy set to turn at
    // ledges.
    enemy->SetNeedToTurn(lowWall || highWall || (!ground && enemy->GetNeed2TurnWNoGround()));
}

} // namespace game
