/*
 * Keeps a focus index over the buttons under the object and turns named inputs into moves and
 * clicks. The button list is gathered afresh from the hierarchy each time it is needed, so between
 * frames only the index survives and has to be fitted to the current count. An update moves the
 * focus, then places the marker, then handles submit and back.
 */
#include "engine/ui/menu.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/controls.h"

namespace engine {
namespace {

// Depth first, a parent before its descendants. An inactive child drops its whole subtree, a
// disabled button only itself.
void collect(const GameObject& o, std::vector<Button*>& out) {
    for (GameObject* child : o.children()) {
        if (!child->activeSelf()) continue;
        if (Button* b = child->getComponent<Button>(); b && b->enabled() && b->interactable) out.push_back(b);
        collect(*child, out);
    }
}

} // namespace

std::vector<Button*> Menu::buttons() const {
    std::vector<Button*> out;
    collect(gameObject(), out);
    return out;
}

Button* Menu::focused() const {
    const auto all = buttons();
    return all.empty() ? nullptr : all[std::size_t(focus_) % all.size()];
}

void Menu::onEnable() {
    focus_ = 0;
    placeMarker();
}

void Menu::onUpdate() {
    const InputSystem* input = engine().system<InputSystem>();
    if (!input) return;
    const int count = int(buttons().size());
    if (count > 0) {
        // Buttons may have gone since the last frame: index 4 with 3 left becomes 2. This raises
        // no onFocusMoved, as before is read afterwards.
        focus_ = std::min(focus_, count - 1);
        const int before = focus_;
        if (input->buttonPressed(next)) focus_ = (focus_ + 1) % count;
        // Adding count keeps the left side of % from going negative: 0 of 3 goes to 2.
        if (input->buttonPressed(previous)) focus_ = (focus_ + count - 1) % count;
        if (focus_ != before) onFocusMoved.raise();
    }
    placeMarker();
    if (input->buttonPressed(submit))
        if (Button* b = focused()) {
            b->pointerDown();
            b->pointerUp(true);
        }
    if (input->buttonPressed(back)) onBack.raise();
}

void Menu::placeMarker() {
    RectTransform* marker = focusMarker.get();
    if (!marker) return;
    const Button* b = focused();
    const RectTransform* target = b ? b->gameObject().getComponent<RectTransform>() : nullptr;
    marker->gameObject().setActive(target != nullptr);
    if (!target) return;
    marker->anchorMin = target->anchorMin;
    marker->anchorMax = target->anchorMax;
    marker->offsetMin = target->offsetMin - markerPadding;
    marker->offsetMax = target->offsetMax + markerPadding;
}

} // namespace engine
