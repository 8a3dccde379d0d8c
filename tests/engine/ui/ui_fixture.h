#pragma once
// A UI with no window: a 1280 x 720 reference frame filling a 1280 x 720 window, touches fed by hand.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"

#include <string>
#include <vector>

namespace test {

struct UiScene {
    engine::Engine engine;
    engine::UiSystem ui{engine};
    engine::GameObject& canvasObject = engine.createObject("Canvas");
    engine::Canvas& canvas = canvasObject.addComponent<engine::Canvas>();
    std::vector<std::string> journal;

    engine::Letterbox letterbox = engine::Letterbox::fit(1280, 720, 1280, 720);

    UiScene() { ui.setLetterbox(letterbox); }
    void setWindow(int width, int height) {
        letterbox = engine::Letterbox::fit(width, height, 1280, 720);
        ui.setLetterbox(letterbox);
    }

    // An element anchored at the lower-left corner of its parent, lower-left corner at `at`.
    engine::RectTransform& element(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject& o = engine.createObject(name, parent ? parent : &canvasObject);
        auto& r = o.addComponent<engine::RectTransform>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.offsetMin = at;
        r.offsetMax = at + size;
        return r;
    }
    // A rectangle covering its parent.
    static engine::RectTransform& stretch(engine::GameObject& o) {
        auto& r = o.addComponent<engine::RectTransform>();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.offsetMin = r.offsetMax = {0, 0};
        return r;
    }
    engine::Button& button(const std::string& name, engine::Vec2 at, engine::Vec2 size = {100, 100}) {
        engine::GameObject& o = element(name, at, size).gameObject();
        o.addComponent<engine::Image>();
        auto& b = o.addComponent<engine::Button>();
        b.onPress.add([this, name] { journal.push_back(name + ".press"); });
        b.onRelease.add([this, name] { journal.push_back(name + ".release"); });
        b.onClick.add([this, name] { journal.push_back(name + ".click"); });
        return b;
    }
    // Canvas units (y up, the canvas at scale 1) to the window-normalised point a touch reports (y down).
    bool touch(int finger, engine::Vec2 canvasPoint, engine::PointerPhase phase) {
        const engine::IntRect& v = letterbox.viewport;
        const float x = float(v.x) + canvasPoint.x / 1280 * float(v.w);
        const float y = float(v.y) + (1 - canvasPoint.y / 720) * float(v.h);
        return ui.handlePointer(
            {finger, {x / float(letterbox.windowWidth()), y / float(letterbox.windowHeight())}, phase});
    }
};

} // namespace test
