// The per-frame passes visit only the components whose class does something there, in the order the
// components were added, whatever else sits between them.
#include "engine/core/engine.h"
#include "recorder.h"

#include <gtest/gtest.h>

using engine::Engine;
using test::Journal;
using test::Recorder;

namespace {

// Overrides a single frame notification, so it belongs in the update pass and in neither of the
// other two.
struct UpdateOnly : engine::Component {
    explicit UpdateOnly(Journal& j) : journal(j) {}
    Journal& journal;
    void onUpdate() override { journal.push_back(gameObject().name + ".update"); }
};

struct Inert : engine::Component {};

// The flag decides whether the frame notifications are written down, not whether they arrive:
// Recorder overrides all three, so it is in every pass either way.
Recorder& framesRecorder(Engine& e, const std::string& name, Journal& j) {
    auto& r = e.createObject(name).addComponent<Recorder>(j);
    r.logFrames = true;
    return r;
}

} // namespace

TEST(NotificationLists, EachPassKeepsTheOrderComponentsWereAddedIn) {
    Journal j;
    Engine e;
    e.setPhysicsDelta(1 / 60.f);
    framesRecorder(e, "A", j);
    e.createObject("B").addComponent<UpdateOnly>(j);
    e.createObject("C").addComponent<Inert>();
    framesRecorder(e, "D", j);
    // The first frame also brings the start notifications; running it before the loop leaves the
    // journal with nothing but the passes.
    e.frame(1 / 60.f);
    for (int frame = 0; frame < 2; ++frame) {
        j.clear();
        e.frame(1 / 60.f);
        // A pass covers all objects before the next one begins. B shows up between A and D in the
        // update pass alone, and C nowhere.
        EXPECT_EQ(j, (Journal{"A.step", "D.step", "A.update", "B.update", "D.update", "A.late", "D.late"}));
    }
}

TEST(NotificationLists, ComponentsThatImplementNoneLeaveEveryPass) {
    Journal j;
    Engine e;
    e.setPhysicsDelta(1 / 60.f);
    for (int i = 0; i < 5; ++i)
        e.createObject("tile").addComponent<Inert>();
    e.createObject("B").addComponent<UpdateOnly>(j);
    framesRecorder(e, "A", j);
    e.frame(1 / 60.f);
    e.frame(1 / 60.f);
    // The five inert components add nothing. A is in all three passes and B in update, which gives
    // 1, 2 and 1.
    const auto sizes = e.passSizes();
    EXPECT_EQ(sizes.physicsStep, 1u);
    EXPECT_EQ(sizes.update, 2u);
    EXPECT_EQ(sizes.lateUpdate, 1u);
}

TEST(NotificationLists, AComponentEnabledLateStillGetsItsFrames) {
    Journal j;
    Engine e;
    e.setPhysicsDelta(1 / 60.f);
    auto& r = framesRecorder(e, "L", j);
    // Disabled before its first frame, the component has not been started yet, so the start is
    // still owed when it is enabled later.
    r.setEnabled(false);
    e.frame(1 / 60.f);
    e.frame(1 / 60.f);
    r.setEnabled(true);
    // Enabling has just logged "L.enable"; clearing here leaves the coming frame's entries alone.
    j.clear();
    e.frame(1 / 60.f);
    EXPECT_EQ(j, (Journal{"L.start", "L.step", "L.update", "L.late"}));
}

TEST(NotificationLists, DestroyedComponentsAreNeitherCalledNorKept) {
    Journal j;
    Engine e;
    e.setPhysicsDelta(1 / 60.f);
    auto& gone = framesRecorder(e, "G", j);
    framesRecorder(e, "K", j);
    e.frame(1 / 60.f);
    // The reference gone is invalid from here on.
    e.destroyNow(gone.gameObject());
    j.clear();
    e.frame(1 / 60.f);
    EXPECT_EQ(j, (Journal{"K.step", "K.update", "K.late"}));
    // The size shows that the entry was removed from the list, which the journal alone could not
    // tell from an entry that is skipped.
    EXPECT_EQ(e.passSizes().update, 1u);
}
