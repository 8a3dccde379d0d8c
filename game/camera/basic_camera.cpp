/*
 * Records its offset from the target once at start, then closes part of the remaining gap on each
 * physics step.
 */
#include "game/camera/basic_camera.h"

#include "engine/core/engine.h"
#include "game/camera/find_tagged.h"
#include "game/foundation/global_values.h"

#include <algorithm>

namespace game {

void BasicCamera::onStart() {
    if (!target) target = findTagged(engine(), GlobalValues::player_tag);
    if (const engine::GameObject* t = target.get())
        offset = transform().position() - t->transform().position();
}

void BasicCamera::onPhysicsStep() {
    const engine::GameObject* t = target.get();
    if (!t) return;
    intendedPos = t->transform().position() + offset;
    const engine::Vec3 p = transform().position();
    // A 0.02 s step gives 0.1, a tenth of the gap; the cap stops steps above 0.2 s from
    // overshooting.
    const float k = std::min(engine::gameTime().physicsDelta * 5, 1.f);
    transform().setPosition(p + (intendedPos - p) * k);
}

} // namespace game
