#pragma once
// Lays out, draws and routes touches to the canvases of the running scene.
//
// Touches: the input module calls handlePointer for every finger event of the frame (the mouse is
// finger 0). The topmost element under a finger going down takes it: a control (Button,
// PointerDownArea) whose hit area holds the point, or a graphic that catches touches, which hands the
// finger to the nearest control on it or above it in the hierarchy, if any. The finger then belongs to
// that control until it lifts (see controls.h for the rules).
#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/render/letterbox.h"
#include "engine/render/render_system.h"
#include "engine/ui/fonts.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Camera;
class PointerTarget;
class GameObject;

class UiSystem : public EngineSystem, public RenderPass {
  public:
    // With a render system the UI draws in its frame and takes the window's letterbox from it.
    explicit UiSystem(Engine& engine, RenderSystem* render = nullptr);
    ~UiSystem() override;

    // True when the finger is on the UI (the game should not treat it as a touch on the world).
    bool handlePointer(const PointerEvent& event);
    bool fingerOnUi(int fingerId) const;

    // Without a render system: where the reference frame sits in the window.
    void setLetterbox(const Letterbox& l) { letterbox_ = l; }
    // Screen density, for the minimum touch size (dp are 1/160 inch); taken from the window when there is
    // one.
    void setDisplayDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 160; }
    float minTouchDp = 48;

    Fonts& fonts() { return fonts_; }

    // Whether the player plays by touch: a finger (not the mouse) has gone down, or the device was
    // declared a touch screen (a browser build on a phone does so at start). On-screen controls show then.
    bool touchScreenInUse() const { return touchScreen_; }
    void declareTouchScreen() { touchScreen_ = true; }

    // Computes every element's rectangle. Drawing and touches do it themselves.
    void layout();
    // A control's hit area in its canvas's units (after the last layout).
    UiRect hitArea(const PointerTarget& control) const;
    // A point in reference pixels (y down) in a canvas's units; false when the canvas cannot see it.
    bool referenceToCanvas(const Canvas& canvas, Vec2 reference, Vec2& out) const;

    void drawWorldUi(Painter& painter, const Camera& camera) override;
    void drawScreenUi(Painter& painter, int width, int height) override;
    void drawDebug(Painter& painter) override;
    void sceneUnloading() override { fingers_.clear(); }

  private:
    struct Element {
        GameObject* object;
        RectTransform* rect;
        Canvas* canvas;
        Vec2 scale;                 // of the element in its canvas (its own and its parents' transforms)
        std::optional<UiRect> clip; // canvas units; set under a RectMask
    };
    struct Finger {
        Ref<PointerTarget> target;
        Ref<Canvas> canvas;
        Vec2 position; // reference pixels
    };
    void layoutChildren(GameObject& parent, const UiRect& parentLayout, Vec2 scale, Vec2 offset,
                        Canvas& canvas, const std::optional<UiRect>& clip);
    Vec2 screenSize() const;
    const Letterbox& currentLetterbox() const { return render_ ? render_->letterbox() : letterbox_; }
    float canvasPixelsPerUnit(const Canvas& canvas) const;
    FRect toReference(const Canvas& canvas, const UiRect& r) const;
    void drawCanvases(Painter& painter, bool worldSpace);
    bool hits(const Element& e, Vec2 canvasPoint, PointerTarget*& target, bool& blocked) const;

    Engine& engine_;
    RenderSystem* render_;
    Letterbox letterbox_;
    Fonts fonts_;
    float dpi_ = 160;
    bool touchScreen_ = false;
    std::vector<Element> elements_; // draw order: canvases by sorting order, then depth first
    std::map<int, Finger> fingers_;
};

} // namespace engine
