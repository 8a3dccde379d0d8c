/*
 * Loads the demo scene and steps it by hand for 76 frames of 1/60 s, about 1.27 s, then compares
 * the lantern and the beacon with what that time should have brought. The settings are loaded
 * before the scene list is read from them, and the tween system is added before the scene starts.
 */
#include "app/demo/demo_components.h"
#include "app/registration.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DemoScene, RoutinesAndTweensDriveTheShowcase) {
    TypeRegistry registry;
    app::registerAllTypes(registry);
    Content content(UMBRAL_CONTENT_DIR, registry);
    ASSERT_TRUE(content.loadSettings());
    Engine e;
    e.addSystem(std::make_unique<TweenSystem>(e));
    e.setSceneList(content.settings().scenes);
    e.setSceneBuilder([&](const std::string& n) { return content.scene(n); });
    ASSERT_TRUE(e.loadSceneNow("demo"));

    auto* floater = e.findObject("Lantern")->getComponent<demo::Floater>();
    auto* blinker = e.findObject("BeaconSwitch")->getComponent<demo::Blinker>();
    const float startY = floater->transform().position().y;
    for (int i = 0; i < 76; ++i)
        e.frame(1 / 60.f); // just past one 1.2 s leg
    EXPECT_EQ(floater->legs, 1);
    // The tolerance leaves room for movement in the 0.07 s after the leg's end.
    EXPECT_NEAR(floater->transform().position().y, startY + 1.5f, 0.05f);
    EXPECT_EQ(blinker->blinks, 2);              // at 0.5 s and 1.0 s
    EXPECT_NE(e.findObject("Beacon"), nullptr); // off at 0.5 s, on again at 1.0 s
}
