#include "app/demo/demo_components.h"

#include "engine/content/registry.h"
#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/camera/camera_follow.h"

#include <cmath>

namespace demo {

void Spinner::onUpdate() {
    transform().setLocalRotation(transform().localRotation() + degreesPerSecond * engine::gameTime().delta());
}

void Blinker::onStart() { blink_cr = startRoutine(blink()); }

engine::Routine Blinker::blink() {
    while (true) {
        co_await engine::waitSeconds(interval);
        if (engine::GameObject* t = target.get()) {
            t->setActive(!t->activeSelf());
            ++blinks;
        }
    }
}

void Floater::onStart() { glide_cr = startRoutine(glide()); }

engine::Routine Floater::glide() {
    const engine::Vec3 low = transform().position();
    const engine::Vec3 high = low + engine::Vec3(0, height, 0);
    while (true) {
        const engine::Vec3 to = legs % 2 == 0 ? high : low;
        co_await engine::waitFor(
            engine::tweens(engine()).move(transform(), to, secondsPerLeg).ease(engine::Ease::InOutSine));
        ++legs;
    }
}

void TapCounter::Count() {
    ++taps;
    if (engine::Text* t = label.get()) t->text = "Taps: " + std::to_string(taps);
}

void Shuttle::onUpdate() {
    const engine::Vec2 goal = returning_ ? from : to;
    const engine::Vec2 here(transform().position());
    const engine::Vec2 gap = goal - here;
    const float step = speed * engine::gameTime().delta();
    const float left = std::sqrt(gap.x * gap.x + gap.y * gap.y);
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
    if (!camera || index < 0 || index >= static_cast<int>(areas.size())) return;
    const game::CamBounds& area = areas[static_cast<std::size_t>(index)];
    if (!area.minBound || !area.maxBound) return;
    current = index;
    camera->SetBounds(engine::Vec2(area.minBound->transform().position()),
                      engine::Vec2(area.maxBound->transform().position()));
}

void registerDemo(engine::TypeRegistry& registry) {
    registry.component<TapCounter>("TapCounter").field("label", &TapCounter::label).method("Count", &TapCounter::Count);
    registry.component<Spinner>("Spinner").field("degreesPerSecond", &Spinner::degreesPerSecond);
    registry.component<Floater>("Floater").field("height", &Floater::height).field("secondsPerLeg", &Floater::secondsPerLeg);
    registry.component<Blinker>("Blinker").field("target", &Blinker::target).field("interval", &Blinker::interval);
    registry.component<Shuttle>("Shuttle").field("from", &Shuttle::from).field("to", &Shuttle::to).field("speed", &Shuttle::speed);
    registry.component<AreaSwitcher>("AreaSwitcher").field("areas", &AreaSwitcher::areas);
}

} // namespace demo
