/*
 * Drives an Engine through creation, activation, destruction and scene loads, and compares the
 * notifications that Recorder components append to a Journal with an exact expected order.
 * Creating objects notifies at once unless a batch or a scene build holds the notifications back,
 * while start waits for frame(). In these tests the Journal is declared before the Engine, so it
 * is destroyed after it and the reference in the recorders stays valid.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "recorder.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::GameObject;
using test::Journal;
using test::Recorder;

namespace {

// A scene of two objects with one recorder each, built the way the loader builds scenes.
struct TwoObjects : engine::Template {
    Journal& j;
    explicit TwoObjects(Journal& journal) : j(journal) {}
    GameObject* build(Engine& e, GameObject*) const override {
        GameObject& a = e.createObject("A");
        a.addComponent<Recorder>(j);
        GameObject& b = e.createObject("B");
        b.addComponent<Recorder>(j);
        return &a;
    }
};

} // namespace

TEST(Lifecycle, SceneObjectsAreAllCreatedAndEnabledBeforeAnyStart) {
    Journal j;
    Engine e;
    TwoObjects scene(j);
    e.instantiate(scene);
    e.frame(1 / 60.f);
    // Both objects are enabled before either start, so a start handler can rely on the other scene
    // objects being there.
    EXPECT_EQ(j, (Journal{"A.create", "A.enable", "B.create", "B.enable", "A.start", "B.start"}));
}

TEST(Lifecycle, RuntimeObjectIsCreatedAtOnceAndStartsBeforeItsFirstFrame) {
    Journal j;
    Engine e;
    GameObject& o = e.createObject("R");
    auto& r = o.addComponent<Recorder>(j);
    r.logFrames = true;
    EXPECT_EQ(j, (Journal{"R.create", "R.enable"}));
    // A physics delta equal to the frame delta makes exactly one step fit in the frame, hence the
    // single "R.step".
    e.setPhysicsDelta(1 / 60.f);
    e.frame(1 / 60.f);
    EXPECT_EQ(j, (Journal{"R.create", "R.enable", "R.start", "R.step", "R.update", "R.late"}));
}

TEST(Lifecycle, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    Journal j;
    Engine e;
    // The batch holds the notifications until endBatch(), which leaves time to disable the
    // component. Without it addComponent() would already have logged "D.enable".
    e.beginBatch();
    GameObject& o = e.createObject("D");
    o.addComponent<Recorder>(j).setEnabled(false);
    e.endBatch();
    e.frame(1 / 60.f);
    EXPECT_EQ(j, (Journal{"D.create"}));
}

TEST(Lifecycle, InactiveObjectIsCreatedWhenFirstActivated) {
    Journal j;
    Engine e;
    GameObject& parent = e.createObject("P");
    parent.setActive(false);
    GameObject& child = e.createObject("C", &parent);
    child.addComponent<Recorder>(j);
    EXPECT_TRUE(j.empty());
    // The child's own flag was not touched; it counts as inactive because its parent is.
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(j, (Journal{"C.create", "C.enable"}));
    parent.setActive(false);
    EXPECT_EQ(j.back(), "C.disable");
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndDestroyNowDoesNot) {
    Journal j;
    Engine e;
    GameObject& later = e.createObject("L");
    later.addComponent<Recorder>(j);
    GameObject& now = e.createObject("N");
    now.addComponent<Recorder>(j);
    // Drops the create and enable entries so that the journal holds just the teardown.
    j.clear();

    e.destroy(later);
    // destroy() leaves the object usable until the frame ends, so the reference may still be read
    // here.
    EXPECT_TRUE(later.alive());
    e.destroyNow(now);
    EXPECT_EQ(j, (Journal{"N.disable", "N.destroy"}));
    e.frame(1 / 60.f);
    EXPECT_EQ(e.objectCount(), 0u);
    EXPECT_EQ(j.back(), "L.destroy");
}

TEST(Lifecycle, DestroyingAParentDestroysItsChildren) {
    Journal j;
    Engine e;
    GameObject& p = e.createObject("P");
    GameObject& c = e.createObject("C", &p);
    c.addComponent<Recorder>(j);
    // After destroyNow() the reference c dangles, so the test asks this Ref, which reads as empty
    // once its object is gone.
    engine::Ref<GameObject> childRef(&c);
    e.destroyNow(p);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(j.back(), "C.destroy");
}

TEST(Lifecycle, EndOfFrameOrderIsRoutinesThenDestroysThenSceneLoad) {
    Journal j;
    Engine e;
    struct Empty : engine::Template {
        Journal& j;
        explicit Empty(Journal& jj) : j(jj) {}
        GameObject* build(Engine&, GameObject*) const override {
            j.push_back("scene built");
            return nullptr;
        }
    };
    e.setSceneList({"first", "second"});
    e.setSceneBuilder([&](const std::string&) { return std::make_unique<Empty>(j); });
    GameObject& o = e.createObject("O");
    auto& r = o.addComponent<Recorder>(j);
    j.clear();
    // The journal goes in as a parameter because the coroutine frame stores parameters. A capture
    // would live in the temporary lambda, which is gone by the time the routine resumes.
    r.startRoutine([](Journal& jj) -> engine::Routine {
        co_await engine::endOfFrame();
        jj.push_back("end of frame routine");
    }(j));
    // The load is only requested here. The old scene's object still gets its start and finishes
    // its routine before it is destroyed and the new scene is built.
    e.loadScene("second");
    e.frame(1 / 60.f);
    EXPECT_EQ(j, (Journal{"O.start", "end of frame routine", "O.disable", "O.destroy", "scene built"}));
    EXPECT_EQ(e.activeSceneName(), "second");
    EXPECT_EQ(e.activeSceneIndex(), 1);
}

TEST(Lifecycle, KeptObjectsSurviveASceneLoad) {
    Journal j;
    Engine e;
    struct Empty : engine::Template {
        GameObject* build(Engine&, GameObject*) const override { return nullptr; }
    };
    e.setSceneList({"a", "b"});
    e.setSceneBuilder([](const std::string&) { return std::make_unique<Empty>(); });
    GameObject& kept = e.createObject("Kept");
    e.keepAcrossLoads(kept);
    GameObject& dropped = e.createObject("Dropped");
    engine::Ref<GameObject> keptRef(&kept), droppedRef(&dropped);
    // Unlike loadScene(), this swaps the scene before returning, so the handles can be tested
    // without running a frame.
    ASSERT_TRUE(e.loadSceneNow("b"));
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
}

TEST(Lifecycle, SceneOutsideTheListIsRefusedWithALogLine) {
    engine::LogCapture captured;
    Engine e;
    e.setSceneList({"a"});
    // Both forms are refused, a name that is not in the list and an index past its single entry,
    // and each logs one line, which gives the two lines below.
    EXPECT_FALSE(e.loadScene("../../etc/passwd"));
    EXPECT_FALSE(e.loadScene(7));
    ASSERT_EQ(captured.lines().size(), 2u);
    EXPECT_EQ(captured.lines()[0].kind, engine::LogKind::Error);
}

TEST(Lifecycle, AComponentAddedInABatchToAnOlderObjectIsNotifiedWithTheBatch) {
    Journal j;
    Engine e;
    GameObject& old = e.createObject("Old");
    e.beginBatch();
    old.addComponent<Recorder>(j);
    // The object is older than the batch, but what counts is that the component was added inside
    // it.
    EXPECT_TRUE(j.empty());
    e.endBatch();
    EXPECT_EQ(j, (Journal{"Old.create", "Old.enable"}));
}
