// A panel driven by keys and a pad alone: the focus moves, wraps, shows, clicks and goes back.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/controls.h"
#include "engine/ui/menu.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

// An engine with a menu of three buttons, driven by a scripted input. The member order matters:
// the engine comes first because the others are created from it, and the panel precedes its marker
// and menu. The callbacks capture this, so a Panel must stay where it was built.
struct Panel {
    engine::Engine engine;
    engine::InputSystem& input = engine.addSystem(std::make_unique<engine::InputSystem>());
    engine::GameObject& panel = engine.createObject("Panel");
    engine::RectTransform& marker = rect(engine.createObject("Focus", &panel), {0, 0});
    engine::Menu& menu = panel.addComponent<engine::Menu>();
    std::vector<std::string> journal;

    static engine::RectTransform& rect(engine::GameObject& o, Vec2 at) {
        auto& r = o.addComponent<engine::RectTransform>();
        r.offsetMin = at;
        r.offsetMax = at + Vec2(400, 90);
        return r;
    }
    // A click adds the button's name to the journal, so the journal shows which buttons were
    // clicked and in what order.
    engine::Button& button(const std::string& name, float y) {
        engine::GameObject& o = engine.createObject(name, &panel);
        rect(o, {-200, y});
        auto& b = o.addComponent<engine::Button>();
        b.onClick.add([this, name] { journal.push_back(name); });
        return b;
    }
    // Each script line gives a frame number, the device, down or up, and the key or pad button.
    // Frame 0 is the first frame run after construction.
    Panel(const char* script) {
        button("Resume", 0);
        button("Options", -120).interactable = false; // skipped by the focus
        button("Exit", -240);
        menu.focusMarker = &marker;
        menu.onBack.add([this] { journal.push_back("back"); });
        auto parsed = engine::InputScript::parse(script, "keys.txt");
        EXPECT_TRUE(parsed.ok());
        input.useScript(std::move(parsed.script));
    }
    // Runs one frame, so that the script's input for it has been handled, then names the focused
    // button.
    std::string focusAfterFrame() {
        engine.frame(1 / 60.f);
        const engine::Button* b = menu.focused();
        return b ? b->gameObject().name : "none";
    }
};

} // namespace

TEST(Menu, ArrowsAndTheStickMoveAVisibleFocusThatWrapsAndSkipsDisabledButtons) {
    Panel p("0 key down Down\n1 key up Down\n"
            "2 key down Down\n3 key up Down\n"
            "4 pad down LeftStickUp\n5 pad up LeftStickUp\n"
            "6 key down W\n7 key up W\n");
    std::vector<std::string> focus;
    // Down goes from Resume past Options to Exit, then wraps to Resume. The stick pushed up wraps
    // back to Exit, and W moves up to Resume. Frames that only release a key leave the focus
    // alone.
    for (int i = 0; i < 8; ++i)
        focus.push_back(p.focusAfterFrame());
    EXPECT_EQ(focus, (std::vector<std::string>{"Exit", "Exit", "Resume", "Resume", "Exit", "Exit", "Resume",
                                               "Resume"}));
    // The marker sits around the focused button, grown by its padding.
    EXPECT_EQ(p.marker.offsetMin, Vec2(-208, -8));
    // Resume spans (-200, 0) to (200, 90), and the marker adds 8 on every side.
    EXPECT_EQ(p.marker.offsetMax, Vec2(208, 98));
    EXPECT_TRUE(p.journal.empty());
}

TEST(Menu, EnterSpaceAndPadAClickTheFocusedButtonAndEscapeOrPadBGoBack) {
    Panel p("0 key down Return\n1 key up Return\n"
            "2 key down Down\n3 key up Down\n"
            "4 key down Space\n5 key up Space\n"
            "6 pad down A\n7 pad up A\n"
            "8 key down Escape\n9 key up Escape\n"
            "10 pad down B\n11 pad up B\n");
    // Return clicks Resume, Down moves to Exit, and Space and pad A each click it. Escape and pad
    // B report back without clicking anything.
    for (int i = 0; i < 12; ++i)
        p.engine.frame(1 / 60.f);
    EXPECT_EQ(p.journal, (std::vector<std::string>{"Resume", "Exit", "Exit", "back", "back"}));
}

TEST(Menu, TheFocusStartsOnTheFirstButtonEachTimeThePanelShows) {
    Panel p("0 key down Down\n1 key up Down\n");
    EXPECT_EQ(p.focusAfterFrame(), "Exit");
    // Hiding and showing happen with no frame in between, and the focus must still return to the
    // first button.
    p.panel.setActive(false);
    p.panel.setActive(true);
    EXPECT_EQ(p.focusAfterFrame(), "Resume");
}
