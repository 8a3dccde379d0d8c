#pragma once
// Keys and a gamepad for a panel of buttons, alongside touch. One button of the panel has the focus and
// a marker sits around it; the previous and next inputs (arrows, W/S/A/D, d-pad, stick) move the focus,
// Submit (Enter, Space, pad A) clicks the focused button, Back (Escape, pad B) raises onBack. The focus
// starts on the first button each time the panel shows. The panel's buttons are the interactable
// Buttons under its object, in hierarchy order.
//
//   {"type": "Menu", "focusMarker": "PauseUI/Panel/Focus", "onBack": [ ...calls... ]}
//
// The marker is an element beside the buttons (same parent, listed before them so it draws behind);
// it takes the focused button's rectangle grown by markerPadding. The input names are fields so that a
// panel whose back is already handled elsewhere (the pause key closes the pause panel) can pick another.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

#include <string>
#include <vector>

namespace engine {

class Button;

class Menu : public Component {
  public:
    Ref<RectTransform> focusMarker;
    Vec2 markerPadding{8, 8}; // canvas units on each side
    std::string previous = "MenuPrevious";
    std::string next = "MenuNext";
    std::string submit = "Submit";
    std::string back = "Back";
    Event<> onBack;
    Event<> onFocusMoved; // the focus went to another button by a key or the pad

    std::vector<Button*> buttons() const;
    Button* focused() const;

    void onEnable() override;
    void onUpdate() override;

  private:
    void placeMarker();
    int focus_ = 0;
};

} // namespace engine
