/*
 * Checks how a cutscene's controller holds, releases and ends its timeline track. Trigger contacts
 * stand for the player walking in and out, signals on the track call controller methods when
 * playback reaches their time, and some tests call those methods directly. Results are read from
 * the track's time, the controller's fields and the record of loaded scenes.
 */
#include "engine/content/registry.h"
#include "engine/core/contact.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/timeline_player.h"
#include "game/ui/register_ui.h"
#include "game/ui/timeline_controller.h"
#include "scene_log.h"

#include <gtest/gtest.h>

using engine::GameObject;
using game::TimelineController;

namespace {

// A cutscene whose track carries signals calling its controller, as scene data binds them.
class Cutscene : public testing::Test {
  protected:
    engine::TypeRegistry registry;
    engine::Engine e;
    engine::LogCapture log;
    menus::SceneLog scenes;
    GameObject& cut = e.createObject("Cut");
    engine::TimelinePlayer& track = cut.addComponent<engine::TimelinePlayer>();
    TimelineController& controller = cut.addComponent<TimelineController>();

    Cutscene() {
        game::registerGameUi(registry);
        // The scene list that EndScene is checked against: a name outside it is refused.
        scenes.attach(e, {"cut", "StageSelect 1"});
        controller.director = &track;
        track.duration = 20;
        e.frame(1 / 60.f);
    }
    // Binds a controller method by name through the registry, so its type must be registered
    // first. The call is filled in through a reference into the signal, which is why the signal is
    // moved into the track last.
    void signal(float time, const char* method, engine::CallArg arg) {
        engine::TimelineSignal s;
        s.time = time;
        engine::AuthoredEvent::Call& c = s.calls.calls().emplace_back();
        c.target = &cut;
        c.type = registry.find("TimelineController");
        c.op = &c.type->methods.at(method);
        c.arg = std::move(arg);
        track.signals.push_back(std::move(s));
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame; plain truncation could lose one to float
        // error.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            e.frame(1 / 60.f);
    }
    void walkIn() { controller.onTriggerBegin(engine::Contact{}); }
    void walkOut() { controller.onTriggerEnd(engine::Contact{}); }
};

} // namespace

// The section from 2 s to 6 s takes 4 s a pass. After 6.05 s the track is back near 2.05, and 8 s
// later, two passes on, it is there again. Once the player leaves, the signal comes up after about
// 3.95 s, so 4.5 s is enough to get past it.
TEST_F(Cutscene, LoopTrackHoldsTheSectionUntilThePlayerLeaves) {
    signal(6, "LoopTrack", 2.0f);
    walkIn();
    EXPECT_TRUE(track.playing());
    EXPECT_TRUE(log.contains("Timeline"));
    seconds(6.05f);
    EXPECT_LT(track.time(), 2.2); // jumped back from 6 s to 2 s
    seconds(8);
    EXPECT_LT(track.time(), 6); // still inside the section
    walkOut();
    EXPECT_FALSE(controller.isLooping);
    seconds(4.5f);
    EXPECT_GT(track.time(), 6.1); // the next pass of the signal let it run on
    EXPECT_FALSE(controller.isLooping);
}

// The step of 0.1 s carries the track beyond the signal's own time.
TEST_F(Cutscene, LoopTrackWithoutLoopingStepsPastItsSignal) {
    controller.SetLoop(false);
    track.setTime(6);
    controller.LoopTrack(2);
    EXPECT_NEAR(track.time(), 6.1, 1e-6);
}

// The argument sets the loop point only on the first call. A release steps from 6 to 6.1 and moves
// the stored point from 2 to 3, so the last call jumps to 3 although it passes 2 again.
TEST_F(Cutscene, LoopTrackPlusMovesItsLoopPointOnEachRelease) {
    track.setTime(6);
    controller.LoopTrackPlus(2);
    EXPECT_NEAR(track.time(), 2, 1e-6);
    controller.SetisLooping(false);
    track.setTime(6);
    controller.LoopTrackPlus(2);
    EXPECT_NEAR(track.time(), 6.1, 1e-6);
    EXPECT_FLOAT_EQ(controller.time, 3);
    controller.SetisLooping(true);
    controller.LoopTrackPlus(2); // the first loop point is not taken again
    EXPECT_NEAR(track.time(), 3, 1e-6);
}

TEST_F(Cutscene, SignalsEndTheTrackAndChangeScene) {
    GameObject& next = e.createObject("NextCut");
    next.setActive(false);
    controller.NextCutscene(&next);
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(cut.activeSelf());
    EXPECT_FALSE(track.playing());

    // NextCutscene switched this object off, so it is switched on again to make the effect of
    // TimelineEnd visible.
    cut.setActive(true);
    controller.TimelineEnd();
    EXPECT_TRUE(controller.timelineEnd);
    EXPECT_FALSE(cut.activeSelf());

    controller.EndScene("Nowhere"); // outside the scene list: refused
    controller.EndScene("StageSelect 1");
    e.frame(1 / 60.f);
    EXPECT_EQ(scenes.loads, (std::map<std::string, int>{{"StageSelect 1", 1}}));
}
