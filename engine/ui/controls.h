#pragma once
// What a finger can act on. Each finger belongs to the control it went down on until it lifts:
// - a finger that goes down on a control presses it, wherever it moves afterwards;
// - a finger that goes down elsewhere (empty space, a plain image) never presses a control it slides
//   onto, so a swipe or a tap-to-continue cannot trigger a button by accident;
// - a control's hit area is its rectangle grown by hitPadding and to at least the UI's minimum touch
//   size (48 dp by default), centred on the art.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

class PointerTarget : public Component {
  public:
    Vec2 hitPadding{0, 0}; // canvas units added on each side of the rectangle

    virtual bool acceptsPointer() const { return true; }
    virtual void pointerDown() = 0;
    // inside: the finger lifted within the hit area (false when it was cancelled or slid away).
    virtual void pointerUp(bool inside) = 0;
};

// A button. Several fingers may hold it; it is pressed from the first finger down to the last finger up.
// Press and release always come in pairs, even if it stops being interactable in between; a click is a
// release inside the hit area while interactable. The Image on the same object shows pressedSprite while
// pressed and disabledSprite (or a dimmed colour) while not interactable.
class Button : public PointerTarget {
  public:
    bool interactable = true;
    Sprite pressedSprite;
    Sprite disabledSprite;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};     // tints the image while pressed without a pressed sprite
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f}; // tints it while not interactable

    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;

    bool isPressed() const { return fingers_ > 0; }

    bool acceptsPointer() const override { return interactable; }
    void pointerDown() override;
    void pointerUp(bool inside) override;
    void onDisable() override { fingers_ = 0; }

  private:
    int fingers_ = 0;
};

// A plain area that reports fingers going down and up on it (tap-to-continue, map points).
class PointerDownArea : public PointerTarget {
  public:
    Event<> onPointerDown;
    Event<> onPointerUp;
    void pointerDown() override { onPointerDown.raise(); }
    void pointerUp(bool) override { onPointerUp.raise(); }
};

} // namespace engine
