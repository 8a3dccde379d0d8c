#include "app/demo/demo_components.h"

#include "engine/content/registry.h"
#include "engine/content/run_state.h"
#include "engine/core/engine.h"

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

void registerDemo(engine::TypeRegistry& registry) {
    registry.component<Spinner>("Spinner").field("degreesPerSecond", &Spinner::degreesPerSecond);
    registry.component<Blinker>("Blinker").field("target", &Blinker::target).field("interval", &Blinker::interval);
}

} // namespace demo
