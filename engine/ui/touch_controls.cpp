#include "engine/ui/touch_controls.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

void TouchControls::apply() {
    const UiSystem* ui = engine().system<UiSystem>();
    const bool show = ui && ui->touchScreenInUse();
    for (GameObject* child : gameObject().children())
        if (child->activeSelf() != show) child->setActive(show);
}

} // namespace engine
