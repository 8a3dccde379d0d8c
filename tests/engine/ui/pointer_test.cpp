#include "ui_fixture.h"

#include <gtest/gtest.h>

using engine::PointerPhase;
using engine::Vec2;
using Journal = std::vector<std::string>;

TEST(Touch, OneFingerPressesAndReleasesWhileAnotherHoldsItsButton) {
    test::UiScene s;
    s.button("Left", {100, 100});
    s.button("Jump", {1000, 100});
    EXPECT_TRUE(s.touch(1, {150, 150}, PointerPhase::Down)); // holds Left
    EXPECT_TRUE(s.touch(2, {1050, 150}, PointerPhase::Down));
    EXPECT_TRUE(s.touch(2, {1050, 160}, PointerPhase::Move));
    EXPECT_TRUE(s.touch(2, {1050, 160}, PointerPhase::Up));
    EXPECT_TRUE(s.touch(2, {1040, 140}, PointerPhase::Down));
    EXPECT_TRUE(s.touch(2, {1040, 140}, PointerPhase::Up));
    EXPECT_EQ(s.journal, (Journal{"Left.press", "Jump.press", "Jump.release", "Jump.click", "Jump.press",
                                  "Jump.release", "Jump.click"}));
    s.journal.clear();
    s.touch(1, {150, 150}, PointerPhase::Up);
    EXPECT_EQ(s.journal, (Journal{"Left.release", "Left.click"}));
}

TEST(Touch, AFingerThatWentDownElsewhereDoesNotPressAButtonItSlidesOnto) {
    test::UiScene s;
    s.button("Attack", {500, 100});
    EXPECT_FALSE(s.touch(3, {300, 150}, PointerPhase::Down)); // empty space: not the UI's
    EXPECT_FALSE(s.touch(3, {550, 150}, PointerPhase::Move));
    EXPECT_FALSE(s.touch(3, {550, 150}, PointerPhase::Up));
    EXPECT_TRUE(s.journal.empty());
    EXPECT_FALSE(s.ui.fingerOnUi(3));
}

TEST(Touch, AHeldButtonKeepsItsFingerWhenItSlidesAwayAndClicksOnlyWhenLiftedOnIt) {
    test::UiScene s;
    s.button("Left", {100, 100});
    s.button("Right", {260, 100});
    s.touch(1, {150, 150}, PointerPhase::Down);
    s.touch(1, {310, 150}, PointerPhase::Move); // onto Right: still Left's finger
    EXPECT_TRUE(s.ui.fingerOnUi(1));
    s.touch(1, {310, 150}, PointerPhase::Up);
    EXPECT_EQ(s.journal, (Journal{"Left.press", "Left.release"}));
    s.journal.clear();
    s.touch(1, {150, 150}, PointerPhase::Down);
    s.touch(1, {600, 600}, PointerPhase::Move);
    s.touch(1, {150, 150}, PointerPhase::Move); // back on it before lifting
    s.touch(1, {150, 150}, PointerPhase::Up);
    EXPECT_EQ(s.journal, (Journal{"Left.press", "Left.release", "Left.click"}));
}

TEST(Touch, TwoFingersOnOneButtonPressItOnceAndReleaseItWithTheLast) {
    test::UiScene s;
    auto& b = s.button("Walk", {100, 100});
    s.touch(1, {120, 120}, PointerPhase::Down);
    s.touch(2, {180, 180}, PointerPhase::Down);
    s.touch(1, {120, 120}, PointerPhase::Up);
    EXPECT_TRUE(b.isPressed());
    s.touch(2, {180, 180}, PointerPhase::Cancel);
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(s.journal, (Journal{"Walk.press", "Walk.release"})); // a cancel is no click
}

TEST(Touch, ANonInteractableButtonTakesTheFingerButDoesNothing) {
    test::UiScene s;
    auto& b = s.button("Attack", {100, 100});
    b.interactable = false;
    EXPECT_TRUE(s.touch(1, {150, 150}, PointerPhase::Down));
    b.interactable = true; // becoming tappable does not press it under a finger already down
    s.touch(1, {150, 150}, PointerPhase::Up);
    EXPECT_TRUE(s.journal.empty());
    // Pressed, then made non-interactable: the release still comes, the click does not.
    s.touch(1, {150, 150}, PointerPhase::Down);
    b.interactable = false;
    s.touch(1, {150, 150}, PointerPhase::Up);
    EXPECT_EQ(s.journal, (Journal{"Attack.press", "Attack.release"}));
}

TEST(Touch, TheTopmostElementTakesTheFingerAndLabelsPassItToTheirButton) {
    test::UiScene s;
    s.button("Under", {100, 100}, {300, 300});
    s.button("Over", {150, 150}); // later sibling: drawn above
    s.touch(1, {200, 200}, PointerPhase::Down);
    s.touch(1, {200, 200}, PointerPhase::Up);
    EXPECT_EQ(s.journal, (Journal{"Over.press", "Over.release", "Over.click"}));
    s.journal.clear();
    // A panel that catches touches, drawn above a button, blocks it.
    auto& panel = s.element("Panel", {0, 0}, {1280, 720});
    panel.gameObject().addComponent<engine::Image>();
    EXPECT_TRUE(s.touch(1, {200, 200}, PointerPhase::Down));
    s.touch(1, {200, 200}, PointerPhase::Up);
    EXPECT_TRUE(s.journal.empty());
    panel.gameObject().setActive(false);
    // An image inside a button hands the finger to the button.
    auto& icon = s.element("Icon", {0, 0}, {50, 50}, s.canvasObject.findChild("Over"));
    icon.gameObject().addComponent<engine::Image>();
    s.touch(1, {160, 160}, PointerPhase::Down);
    EXPECT_EQ(s.journal, (Journal{"Over.press"}));
}

TEST(Touch, HigherCanvasesComeFirstAndPointerAreasReportDownAndUp) {
    test::UiScene s;
    s.button("Low", {100, 100});
    engine::GameObject& top = s.engine.createObject("Top");
    top.addComponent<engine::Canvas>().sortingOrder = 5;
    engine::GameObject& area = s.engine.createObject("Area", &top);
    test::UiScene::stretch(area);
    auto& tap = area.addComponent<engine::PointerDownArea>();
    tap.onPointerDown.add([&] { s.journal.push_back("tap.down"); });
    tap.onPointerUp.add([&] { s.journal.push_back("tap.up"); });
    s.touch(1, {150, 150}, PointerPhase::Down);
    s.touch(1, {150, 150}, PointerPhase::Up);
    EXPECT_EQ(s.journal, (Journal{"tap.down", "tap.up"}));
}

namespace {
struct TouchSize {
    float dpi;
    int windowWidth, windowHeight;
    float expected; // least hit size in canvas units for a 20-unit button
};
class MinimumTouchSize : public testing::TestWithParam<TouchSize> {};
} // namespace

TEST_P(MinimumTouchSize, SmallButtonsGetAHitAreaOfAtLeast48Dp) {
    const TouchSize c = GetParam();
    test::UiScene s;
    s.setWindow(c.windowWidth, c.windowHeight);
    s.ui.setDisplayDpi(c.dpi);
    auto& b = s.button("Tiny", {600, 300}, {20, 20});
    b.hitPadding = {2, 2};
    s.ui.layout();
    const engine::UiRect area = s.ui.hitArea(b);
    EXPECT_NEAR(area.size().x, c.expected, 1e-3f);
    EXPECT_NEAR(area.size().y, c.expected, 1e-3f);
    EXPECT_NEAR(area.center().x, 610, 1e-3f); // centred on the art
    // A touch just inside the grown area presses it.
    s.touch(1, {610 + c.expected / 2 - 0.5f, 310}, PointerPhase::Down);
    EXPECT_TRUE(b.isPressed());
}

// 48 dp = 48 real pixels at 160 dpi; the reference frame's pixels are real pixels times 720 / viewport
// height.
INSTANTIATE_TEST_SUITE_P(Densities, MinimumTouchSize,
                         testing::Values(TouchSize{160, 1280, 720, 48}, TouchSize{320, 1280, 720, 96},
                                         TouchSize{480, 2400, 1080, 96}, TouchSize{40, 1280, 720, 24}));

TEST(Touch, ButtonsOnAWorldSpaceCanvasAreHitThroughTheCamera) {
    test::UiScene s;
    auto& cam = s.engine.createObject("Camera").addComponent<engine::Camera>();
    cam.orthographicSize = 5; // 72 pixels per unit
    cam.transform().setPosition({10, 0, -10});
    engine::GameObject& bubble = s.engine.createObject("Bubble");
    auto& c = bubble.addComponent<engine::Canvas>();
    c.renderMode = engine::CanvasRenderMode::WorldSpace;
    c.worldCanvasSize = {200, 100};
    c.unitsPerWorldUnit = 100;
    bubble.transform().setPosition({12, 1, 0}); // 2 x 1 units centred here
    engine::GameObject& o = s.engine.createObject("Ok", &bubble);
    test::UiScene::stretch(o);
    auto& ok = o.addComponent<engine::Button>();
    s.ui.layout();
    // The world point (12.9, 1.4) is on the bubble: screen (640 + 2.9 * 72, 360 + 1.4 * 72).
    EXPECT_TRUE(
        s.ui.handlePointer({1, {(640 + 2.9f * 72) / 1280, 1 - (360 + 1.4f * 72) / 720}, PointerPhase::Down}));
    EXPECT_TRUE(ok.isPressed());
    EXPECT_FALSE(s.ui.handlePointer({2, {(640 + 3.2f * 72) / 1280, 0.5f}, PointerPhase::Down}));
}

// A map larger than its window: the part of a button outside the masked window takes no finger, and a
// button wholly outside it none at all.
TEST(Touch, AMaskedElementTakesFingersOnlyInsideItsMask) {
    test::UiScene s;
    engine::RectTransform& window = s.element("Window", {100, 100}, {200, 200});
    window.gameObject().addComponent<engine::RectMask>();
    auto masked = [&](const std::string& name, engine::Vec2 at) {
        engine::Button& b = s.button(name, at);
        b.gameObject().setParent(&window.gameObject(), false);
        return &b;
    };
    masked("Half", {150, 50}); // canvas 250..350 across: its left half inside the window (100..300)
    masked("Out", {300, 50});  // canvas 400..500: outside
    s.touch(0, {270, 200}, engine::PointerPhase::Down);
    s.touch(0, {270, 200}, engine::PointerPhase::Up);
    s.touch(1, {320, 200}, engine::PointerPhase::Down); // on Half, outside the window
    s.touch(1, {320, 200}, engine::PointerPhase::Up);
    s.touch(2, {450, 200}, engine::PointerPhase::Down);
    s.touch(2, {450, 200}, engine::PointerPhase::Up);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"Half.press", "Half.release", "Half.click"}));
}
