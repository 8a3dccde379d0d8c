// A menu's sounds: a tick for each focus move by key, a confirmation for each button chosen by key or by
// touch; none from a hidden panel. No audio manager is present, so each request is a log line.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/ui/controls.h"
#include "engine/ui/menu.h"
#include "game/ui/menu_sounds.h"

#include <gtest/gtest.h>

namespace {

const std::string tick = "AudioManager: there is no audio manager to play the effect Menu_Cursor";
const std::string chosen = "AudioManager: there is no audio manager to play the effect StartGame";

} // namespace

TEST(MenuSounds, TickOnEveryFocusMoveAndConfirmOnEveryChoice) {
    engine::Engine e;
    auto& input = e.addSystem(std::make_unique<engine::InputSystem>());
    auto script = engine::InputScript::parse("0 key down Down\n1 key up Down\n" // to the second button
                                             "2 key down Return\n3 key up Return\n",
                                             "keys.txt");
    ASSERT_TRUE(script.ok());
    input.useScript(std::move(script.script));
    engine::GameObject& panel = e.createObject("Panel");
    panel.addComponent<engine::Menu>();
    engine::Button& first = e.createObject("Start", &panel).addComponent<engine::Button>();
    e.createObject("Credits", &panel).addComponent<engine::Button>();
    panel.addComponent<game::MenuSounds>().chooseSound = game::ClipId::StartGame;

    engine::LogCapture log;
    for (int i = 0; i < 4; ++i)
        e.frame(1 / 60.f);
    EXPECT_EQ(log.count(tick), 1);
    EXPECT_EQ(log.count(chosen), 1);
    first.pointerDown(); // a finger on the first button
    first.pointerUp(true);
    EXPECT_EQ(log.count(chosen), 2);

    panel.setActive(false); // a hidden panel is silent
    first.pointerDown();
    first.pointerUp(true);
    EXPECT_EQ(log.count(chosen), 2);
}
