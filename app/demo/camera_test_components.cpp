/*
 * Moves an object to and fro between two points, and swaps the level camera's bounds when its
 * target reaches a side border. Shuttle does its work per update, while AreaSwitcher acts only on
 * the camera's border event, which it subscribes to at start and answers through show. The two
 * share no state.
 */
#include "app/demo/camera_test_components.h"

#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "game/camera/camera_follow.h"

#include <cmath>

namespace demo {

void Shuttle::onUpdate() {
    const engine::Vec2 goal = returning_ ? from : to;
    const engine::Vec2 here(transform().position());
    const engine::Vec2 gap = goal - here;
    const float step = speed * engine::gameTime().delta();
    const float left = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    // Landing exactly on the goal prevents overshoot. Otherwise, with speed 3 and a delta of 0.5,
    // step is 1.5, and a gap of 4 is covered by 1.5 / 4 = 0.375 of its length.
    if (left <= step) {
        transform().setPosition(goal);
        returning_ = !returning_;
    } else {
        transform().setPosition(here + gap * (step / left));
    }
}

void AreaSwitcher::onStart() {
    game::CameraFollow* camera = game::CameraFollow::Instance.get();
    if (!camera) return;
    camera->OnTargetReachedBorder.add(
        [this](game::Side side) {
            if (side == game::Side::Right) show(current + 1);
            if (side == game::Side::Left) show(current - 1);
        },
        this);
}

void AreaSwitcher::show(int index) {
    game::CameraFollow* camera = game::CameraFollow::Instance.get();
    // With three areas, 3 and -1 are refused here, so current stays put at either end.
    if (!camera || index < 0 || index >= static_cast<int>(areas.size())) return;
    const game::CamBounds& area = areas[static_cast<std::size_t>(index)];
    if (!area.minBound || !area.maxBound) return;
    current = index;
    camera->SetBounds(engine::Vec2(area.minBound->transform().position()),
                      engine::Vec2(area.maxBound->transform().position()));
}

void registerCameraTest(engine::TypeRegistry& registry) {
    registry.component<Shuttle>("Shuttle")
        .field("from", &Shuttle::from)
        .field("to", &Shuttle::to)
        .field("speed", &Shuttle::speed);
    registry.component<AreaSwitcher>("AreaSwitcher").field("areas", &AreaSwitcher::areas);
}

} // namespace demo
