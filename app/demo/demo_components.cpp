#include "app/demo/demo_components.h"

#include "engine/content/registry.h"
#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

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

void registerDemo(engine::TypeRegistry& registry) {
    registry.component<TapCounter>("TapCounter").field("label", &TapCounter::label).method("Count", &TapCounter::Count);
    registry.component<Spinner>("Spinner").field("degreesPerSecond", &Spinner::degreesPerSecond);
    registry.component<Floater>("Floater").field("height", &Floater::height).field("secondsPerLeg", &Floater::secondsPerLeg);
    registry.component<Blinker>("Blinker").field("target", &Blinker::target).field("interval", &Blinker::interval);
}

} // namespace demo
