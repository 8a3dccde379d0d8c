/*
 * Snaps to the target plus offset at the start, then closes part of the gap each late update.
 */
#include "game/player/test_scene/test_camera_follow.h"

#include "engine/core/engine.h"

#include <algorithm>

namespace game {

engine::Vec2 TestCameraFollow::aim() const {
    return engine::Vec2(target->transform().position()) + offset;
}

void TestCameraFollow::onStart() {
    if (target) transform().setPosition(aim());
}

void TestCameraFollow::onLateUpdate() {
    if (!target) return;
    const engine::Vec2 here(transform().position());
    // At sharpness 6 and a delta of 1/60 the share is 0.1; the cap prevents overshoot.
    const float share = std::min(1.f, sharpness * engine::gameTime().frameDelta);
    transform().setPosition(here + (aim() - here) * share);
}

} // namespace game
