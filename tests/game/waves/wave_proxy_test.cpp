/*
 * Checks that WaveProxy makes a cutscene loop while the proxy's own object has children, and
 * leaves the cutscene alone when it has none.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ui/timeline_controller.h"
#include "game/waves/wave_proxy.h"

#include <gtest/gtest.h>

TEST(WaveProxy, HoldsTheCutsceneWhileItsObjectHasChildren) {
    engine::Engine e;
    engine::LogCapture log;
    engine::GameObject& holder = e.createObject("Enemies");
    auto& proxy = holder.addComponent<game::WaveProxy>();
    engine::GameObject& cutObject = e.createObject("Cut");
    auto& cut = cutObject.addComponent<game::TimelineController>();

    proxy.HasChildrem(&cutObject);
    EXPECT_FALSE(cut.isLooping);
    e.createObject("Minion", &holder);
    proxy.HasChildrem(&cutObject);
    EXPECT_TRUE(cut.isLooping);

    // The holder is passed as the target here, and since it carries no timeline controller the
    // call only logs its name.
    proxy.HasChildrem(&holder); // no timeline there: said, and nothing changes
    EXPECT_TRUE(log.contains("WaveProxy.HasChildrem: 'Enemies' has no timeline controller"));
    EXPECT_TRUE(cut.isLooping);
}
