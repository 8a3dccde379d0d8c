// On-screen controls show only for a touch screen: a finger, or a device declared to have one.
#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// TouchControls sits on the group, and the tests read the active state of its child. The members
// initialise in declaration order, so the engine must stay first: the system and both objects are
// created from it.
struct TouchScene {
    engine::Engine engine;
    engine::UiSystem& ui = engine.addSystem(std::make_unique<engine::UiSystem>(engine));
    engine::GameObject& group = engine.createObject("TouchButtons");
    engine::GameObject& jump = engine.createObject("Jump", &group);
    TouchScene() {
        ui.setLetterbox(engine::Letterbox::fit(1280, 720, 1280, 720));
        group.addComponent<engine::TouchControls>();
    }
    // A complete tap at the centre of the window, then one frame in which the controls can react.
    // The mouse flag is the only difference between the two kinds of tap.
    void down(bool mouse) {
        ui.handlePointer({0, {0.5f, 0.5f}, engine::PointerPhase::Down, mouse});
        ui.handlePointer({0, {0.5f, 0.5f}, engine::PointerPhase::Up, mouse});
        engine.frame(1 / 60.f);
    }
};

} // namespace

TEST(TouchControls, StayHiddenForKeysAndTheMouseAndShowFromTheFirstFinger) {
    TouchScene s;
    s.engine.frame(1 / 60.f);
    EXPECT_FALSE(s.jump.activeSelf());
    s.down(true); // a mouse click on the pause button, say
    EXPECT_FALSE(s.jump.activeSelf());
    s.down(false);
    EXPECT_TRUE(s.jump.activeSelf());
    s.engine.frame(1 / 60.f);
    EXPECT_TRUE(s.jump.activeSelf()); // and stay
    engine::Json state;
    // Raising the writers on an empty Json lets each registered one add its own part; the
    // controls' part is the key checked next.
    engine::runStateWriters().raise(state);
    EXPECT_EQ(state["touchControls"], true);
}

TEST(TouchControls, ShowFromTheStartOnADeviceDeclaredATouchScreen) {
    TouchScene s;
    s.ui.declareTouchScreen();
    s.engine.frame(1 / 60.f);
    EXPECT_TRUE(s.jump.activeSelf());
}
