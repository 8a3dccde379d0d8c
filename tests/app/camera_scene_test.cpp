// The camera test scene: a runner crosses from a wide camera area into a narrow one, and the pause
// panel from its template works through its buttons.
#include "app/registration.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics.h"
#include "engine/render/art_library.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "game/camera/camera_follow.h"
#include "game/flow/pause_manager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Members are destroyed in reverse order, so the engine goes first, before the content its scene
// builder calls and the registry that content was built with.
struct CameraScene : ::testing::Test {
    TypeRegistry registry;
    std::unique_ptr<Content> content;
    Engine e;

    CameraScene() {
        app::registerAllTypes(registry);
        content = std::make_unique<Content>(UMBRAL_CONTENT_DIR, registry);
        auto art = std::make_shared<ArtLibrary>();
        art->loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art");
        content->provide(art);
        e.addSystem(std::make_unique<TweenSystem>(e));
        // The physics system below is built from these settings, so they must be loaded first.
        // SetUp loads them again to check the result, because a fatal ASSERT cannot be used in a
        // constructor.
        content->loadSettings();
        e.addSystem(std::make_unique<PhysicsSystem>(e, engine::physicsSettingsFrom(content->settings())));
    }
    void SetUp() override {
        ASSERT_TRUE(content->loadSettings());
        e.setSceneList(content->settings().scenes);
        e.setSceneBuilder([this](const std::string& n) { return content->scene(n); });
        ASSERT_TRUE(e.loadSceneNow("camera_test"));
    }
    // Each step is 1/60 s, so 300 frames are 5 s of game time.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(1 / 60.f);
    }
    Vec3 camera() const { return e.findObject("Camera")->transform().position(); }
    // The path is relative to the Pause object and must name a child with a Button, since the
    // results are dereferenced unchecked.
    Button& button(const char* path) const {
        return *e.findObject("Pause")->findChild(path)->getComponent<Button>();
    }
};

} // namespace

TEST_F(CameraScene, TheCameraStopsAtTheWideAreasEdgeThenCentresOnTheNarrowOne) {
    frames(300);
    // Half the view is 8, so the centre can go no further right than 16 - 8 = 8 without showing
    // what lies past the edge.
    EXPECT_NEAR(camera().x, 8, 1e-4f); // area A ends at x 16; the view is 16 wide
    frames(100);                       // the runner has crossed x 16 into area B (16 to 26)
    // Area B is 10 wide, less than the 16 of the view, so the camera cannot keep inside both edges
    // and rests on the middle, (16 + 26) / 2 = 21.
    EXPECT_NEAR(camera().x, 21, 1e-4f);
    EXPECT_NEAR(camera().y, 0, 1e-4f);
}

TEST_F(CameraScene, ThePauseButtonAndThePanelsButtonsPauseResumeAndExit) {
    frames(2);
    auto* pause = game::PauseManager::Instance.get();
    ASSERT_NE(pause, nullptr);
    GameObject* panel = e.findObject("Pause")->findChild("Panel");
    EXPECT_FALSE(panel->activeSelf());

    button("PauseButton").pointerDown();
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_TRUE(panel->activeSelf());
    const Vec3 frozen = e.findObject("Runner")->transform().position();
    frames(30);
    // Exact equality is meant: a paused runner must not drift at all in 30 frames.
    EXPECT_EQ(e.findObject("Runner")->transform().position(), frozen);

    button("Panel/Resume").pointerDown();
    button("Panel/Resume").pointerUp(true);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_FALSE(panel->activeSelf());

    button("PauseButton").pointerDown();
    button("Panel/Exit").pointerDown();
    button("Panel/Exit").pointerUp(true);
    // Checked before another frame runs: leaving through Exit must restore the time scale at once,
    // not when the next scene arrives.
    EXPECT_EQ(e.time().timeScale, 1);
    frames(100); // the fade is over
    EXPECT_EQ(e.activeSceneName(), "StageSelect 1");
}

TEST_F(CameraScene, ThePausePanelWorksWithKeysAndAPadAlone) {
    // Only this test adds an input system; the one above calls the buttons directly.
    auto& input = e.addSystem(std::make_unique<InputSystem>(
        inputSettingsFrom(content->settings().inputBindings, "project.json: input")));
    auto script = InputScript::parse("0 key down Escape\n1 key up Escape\n"  // pause
                                     "3 key down Down\n4 key up Down\n"      // focus on Exit
                                     "6 key down Up\n7 key up Up\n"          // back on Resume
                                     "9 key down Return\n10 key up Return\n" // resume
                                     "12 key down Escape\n13 key up Escape\n"
                                     "15 pad down B\n16 pad up B\n", // the pad's back resumes too
                                     "keys.txt");
    ASSERT_TRUE(script.ok());
    input.useScript(std::move(script.script));
    auto* pause = game::PauseManager::Instance.get();
    std::vector<bool> paused;
    // One sample is taken after each frame, so paused[i] is the state left by script frame i, for
    // frames 0 to 16.
    for (int i = 0; i < 17; ++i) {
        frames(1);
        paused.push_back(pause->IsPaused());
    }
    // Frames 0 to 8 are paused, Return at 9 resumes, Escape at 12 pauses again and the pad's B at
    // 15 resumes. Each change shows in the very frame of its key down.
    EXPECT_EQ(paused, (std::vector<bool>{true, true, true, true, true, true, true, true, true, false, false,
                                         false, true, true, true, false, false}));
}
