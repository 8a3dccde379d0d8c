/*
 * Makes the object's direct children follow whether a touch screen is in use, and reports the last
 * result to the run state between enable and disable.
 */
#include "engine/ui/touch_controls.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

void TouchControls::onEnable() {
    stateWriter_ = runStateWriters().add([this](Json& state) { state["touchControls"] = shown_; }, this);
}

void TouchControls::onDisable() {
    runStateWriters().remove(stateWriter_);
}

void TouchControls::apply() {
    const UiSystem* ui = engine().system<UiSystem>();
    shown_ = ui && ui->touchScreenInUse();
    // Compares each child's own flag, so one switched elsewhere is put back on the next update.
    for (GameObject* child : gameObject().children())
        if (child->activeSelf() != shown_) child->setActive(shown_);
}

} // namespace engine
