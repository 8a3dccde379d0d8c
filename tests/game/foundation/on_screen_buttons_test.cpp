// On-screen buttons reach the input manager's Call_ operations through calls written in scene data.
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/register_ui.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/register_foundation.h"
#include "tests/engine/content/content_dir.h"

#include <gtest/gtest.h>

using game::InputManager;

namespace {

// Each call names an object, a component and a method as text. The false passed to Call_Move means
// left, and no input system is needed to trigger the calls.
constexpr const char* scene = R"({"objects": [
  {"name": "Input", "components": [{"type": "InputManager"}]},
  {"name": "WalkLeft", "components": [{"type": "PointerDownArea",
    "onPointerDown": [{"object": "Input", "component": "InputManager", "method": "Call_Move", "arg": false}],
    "onPointerUp": [{"object": "Input", "component": "InputManager", "method": "Call_StopMove"}]}]},
  {"name": "Jump", "components": [{"type": "PointerDownArea",
    "onPointerDown": [{"object": "Input", "component": "InputManager", "method": "Call_Jump"}]}]}
]})";

} // namespace

TEST(OnScreenButtons, CallTheInputManagersOperationsByName) {
    test::ContentDir dir;
    dir.write("project.json", R"({"scenes": ["hud"]})");
    dir.write("scenes/hud.json", scene);
    // Both registrations come before the content is read: the scene uses PointerDownArea from the
    // UI and InputManager from the game.
    engine::TypeRegistry registry;
    engine::registerUi(registry);
    game::registerFoundation(registry);
    engine::Content content(dir.root(), registry);
    // The scene list given to the engine below comes from these settings, so the test cannot go on
    // without them.
    ASSERT_TRUE(content.loadSettings());
    engine::Engine e;
    e.setSceneList(content.settings().scenes);
    // The builder holds a reference to content, which is declared before the engine and so
    // outlives it.
    e.setSceneBuilder([&](const std::string& n) { return content.scene(n); });
    engine::LogCapture log;
    ASSERT_TRUE(e.loadSceneNow("hud"));

    std::vector<std::string> seen;
    InputManager::Move.add([&](bool right) { seen.push_back(right ? "Move(R)" : "Move(L)"); });
    InputManager::StopMove.add([&] { seen.push_back("StopMove"); });
    InputManager::Jump.add([&] { seen.push_back("Jump"); });
    auto* walk = e.findObject("WalkLeft")->getComponent<engine::PointerDownArea>();
    // Raising the area's event directly stands for a press. It moves at once, and the frame after
    // it adds the second Move(L).
    walk->onPointerDown.raise();
    e.frame(1 / 60.f); // the held walk repeats
    walk->onPointerUp.raise();
    // The walk has been stopped, so this frame must add nothing between StopMove and Jump.
    e.frame(1 / 60.f);
    e.findObject("Jump")->getComponent<engine::PointerDownArea>()->onPointerDown.raise();
    // The listeners refer to a local vector, so they must leave the static events before the test
    // returns.
    InputManager::Move.clear();
    InputManager::StopMove.clear();
    InputManager::Jump.clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"Move(L)", "Move(L)", "StopMove", "Jump"}));
    EXPECT_FALSE(e.findObject("Input")->getComponent<InputManager>()->holdingUiWalkButton);
}
