/*
 * Counts the fingers on a button, raising its events at the first press and last release.
 */
#include "engine/ui/controls.h"

namespace engine {

void Button::pointerDown() {
    if (++fingers_ == 1) onPress.raise();
}

void Button::pointerUp(bool inside) {
    // onDisable resets the count, so fingers still down at that moment lift here without effect.
    if (fingers_ == 0) return;
    if (--fingers_ > 0) return;
    onRelease.raise();
    if (inside && interactable) onClick.raise();
}

} // namespace engine
