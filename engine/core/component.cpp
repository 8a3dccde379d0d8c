/*
 * Connects a component to its object and engine: the enabled switch, routines owned by the
 * component, and base per-frame notifications that mark themselves unused so that
 * Engine::notifyEach drops the component from that list.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}

// An override must not call this version, as the bit it sets ends the calls from the next pass on.
void Component::onUpdate() {
    unused_ |= unusedUpdate;
}
void Component::onLateUpdate() {
    unused_ |= unusedLateUpdate;
}
void Component::onPhysicsStep() {
    unused_ |= unusedPhysicsStep;
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on || !alive()) return;
    enabled_ = on;
    // Only the flag changes here; Engine::notifyActivated reads it once the object becomes active.
    if (!object_->activeInHierarchy() || !created_) return;
    if (on)
        engine().enableComponent(*this);
    else
        engine().disableComponent(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    // The component's own enabled flag is not asked, so a disabled component can still start
    // routines.
    if (!alive() || !object_->activeInHierarchy()) {
        log::error("Routine couldn't be started because the object '" + object_->name + "' is inactive");
        return {};
    }
    return engine().scheduler().start(std::move(routine), this);
}

void Component::stopAllRoutines() {
    engine().scheduler().stopAll(this);
}

} // namespace engine
