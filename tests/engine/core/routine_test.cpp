/*
 * Checks coroutines that a component starts and the engine resumes during frame(). A routine runs
 * at once up to its first co_await, and the kind of wait then decides when it goes on: next frame,
 * scaled seconds, physics step, condition or another routine. The fixture supplies one engine,
 * object and host, and the handle returned by startRoutine() tells whether the routine is still
 * running.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using test::Journal;

namespace {
constexpr float dt = 1 / 60.f;

struct Host : Component {};

// Members are initialised in declaration order, so the engine has to come first: obj is created
// from it and host from obj.
struct Fixture : ::testing::Test {
    Engine e;
    GameObject& obj = e.createObject("Host");
    Host& host = obj.addComponent<Host>();
};

// Counts before it waits, so n is 1 as soon as the routine starts and grows by one with each
// frame. The coroutine frame keeps the reference, so n must outlive the routine.
Routine countFrames(int& n) {
    while (true) {
        ++n;
        co_await nextFrame();
    }
}

Routine afterSeconds(float s, bool& done) {
    co_await waitSeconds(s);
    done = true;
}
} // namespace

using Routines = Fixture;

TEST_F(Routines, RunsSynchronouslyToItsFirstWait) {
    int n = 0;
    auto h = host.startRoutine(countFrames(n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(h.running());
    e.frame(dt);
    EXPECT_EQ(n, 2);
}

TEST_F(Routines, AFinishedRoutineReadsAsEndedAndStoppingItDoesNothing) {
    bool ran = false;
    // Here and below, routine lambdas take parameters instead of capturing, since the lambda
    // object is gone after this statement while the coroutine frame keeps its parameters.
    auto h = host.startRoutine([](bool& r) -> Routine {
        r = true;
        co_return;
    }(ran));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(h.running());
    h.stop();
    h.stop();
    // A handle that never belonged to a routine can be stopped too.
    RoutineHandle never;
    never.stop();
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutines) {
    int n = 0;
    auto h = host.startRoutine(countFrames(n));
    obj.setActive(false);
    EXPECT_FALSE(h.running());
    // Activating the object again does not revive the routine, so n keeps the 1 from its start.
    obj.setActive(true);
    e.frame(dt);
    EXPECT_EQ(n, 1);
}

TEST_F(Routines, DisablingTheComponentLetsItsRoutinesGoOn) {
    int n = 0;
    auto h = host.startRoutine(countFrames(n));
    host.setEnabled(false);
    e.frame(dt);
    e.frame(dt);
    EXPECT_TRUE(h.running());
    // One count at the start and one for each of the two frames.
    EXPECT_EQ(n, 3);
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAndReturnsAnEmptyHandle) {
    LogCapture captured;
    obj.setActive(false);
    int n = 0;
    auto h = host.startRoutine(countFrames(n));
    EXPECT_FALSE(h.running());
    // Calling countFrames() merely creates the coroutine; its body has not run because
    // startRoutine() refused it.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(captured.lines().size(), 1u);
}

TEST_F(Routines, SecondsStandStillAtTimeScaleZeroWhileFrameWaitsGoOn) {
    bool secondsDone = false, framesDone = false;
    host.startRoutine(afterSeconds(0.1f, secondsDone));
    host.startRoutine([](bool& d) -> Routine {
        co_await waitFrames(3);
        d = true;
    }(framesDone));
    // Thirty frames at scale 0 add no scaled time to the wait for seconds, yet they are more than
    // enough for the wait of three frames.
    e.setTimeScale(0);
    for (int i = 0; i < 30; ++i)
        e.frame(dt);
    EXPECT_FALSE(secondsDone);
    EXPECT_TRUE(framesDone);
    e.setTimeScale(1);
    for (int i = 0; i < 5; ++i)
        e.frame(dt);
    EXPECT_FALSE(secondsDone);
    e.frame(dt); // six frames of 1/60 s make 0.1 s of scaled time
    EXPECT_TRUE(secondsDone);
}

TEST_F(Routines, WaitFramesCountsExactly) {
    std::int64_t resumedAt = -1;
    host.startRoutine([](Engine& en, std::int64_t& at) -> Routine {
        co_await waitFrames(4);
        at = en.time().frameCount;
    }(e, resumedAt));
    for (int i = 0; i < 10; ++i)
        e.frame(dt);
    // The start is at frame count 0, so a wait of four frames ends in frame 4, neither one early
    // nor one late.
    EXPECT_EQ(resumedAt, 4);
}

TEST_F(Routines, ConditionsAreTestedOncePerFrame) {
    int tests = 0;
    bool open = false, done = false;
    host.startRoutine([](int& t, bool& o, bool& d) -> Routine {
        co_await waitUntil([&] {
            ++t;
            return o;
        });
        d = true;
    }(tests, open, done));
    e.frame(dt);
    e.frame(dt);
    // Starting the routine does not test the condition; the two tests come from the two frames.
    EXPECT_EQ(tests, 2);
    open = true;
    e.frame(dt);
    EXPECT_TRUE(done);
    EXPECT_EQ(tests, 3);
}

TEST_F(Routines, PhysicsStepWaitResumesInsideTheNextStep) {
    std::vector<bool> inStep;
    host.startRoutine([](Engine& en, std::vector<bool>& seen) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await nextPhysicsStep();
            seen.push_back(en.time().inPhysicsStep);
        }
    }(e, inStep));
    // Two steps of 0.02 s fit in 0.05 s.
    e.frame(0.05f);
    // The third wait finds no step left in this frame and stays pending, so there are two entries
    // although the loop asks for three.
    EXPECT_EQ(inStep, (std::vector<bool>{true, true}));
}

TEST_F(Routines, WaitingForAnotherRoutine) {
    bool inner = false, outer = false;
    auto h = host.startRoutine(afterSeconds(0.05f, inner));
    host.startRoutine([](RoutineHandle other, bool& d) -> Routine {
        co_await waitFor(other);
        d = true;
    }(h, outer));
    // Two frames make about 0.033 s, short of the 0.05 s that the inner routine waits for; the
    // third frame reaches it.
    for (int i = 0; i < 2; ++i)
        e.frame(dt);
    EXPECT_FALSE(inner);
    EXPECT_FALSE(outer);
    e.frame(dt);
    EXPECT_TRUE(inner);
    EXPECT_TRUE(outer); // the waiter comes later in the same pass
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    int n = 0;
    // The handle goes in by reference because it is assigned after startRoutine() returns, when
    // the first pass has already run. That pass counts 1 and leaves me alone; the next one counts
    // 2 and stops through the handle assigned by then.
    self = host.startRoutine([](RoutineHandle& me, int& count) -> Routine {
        while (true) {
            if (++count == 2) me.stop();
            co_await nextFrame();
        }
    }(self, n));
    for (int i = 0; i < 5; ++i)
        e.frame(dt);
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(self.running());
}

TEST_F(Routines, AnExceptionInARoutineIsLoggedNotThrown) {
    LogCapture captured;
    auto h = host.startRoutine([]() -> Routine {
        // Waiting first puts the throw inside frame(), which is where it has to be caught.
        co_await nextFrame();
        throw std::runtime_error("boom");
    }());
    e.frame(dt);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(captured.contains("A routine failed: boom"));
}

TEST_F(Routines, DestroyingTheOwnerStopsItsRoutines) {
    int n = 0;
    auto h = host.startRoutine(countFrames(n));
    e.destroyNow(obj);
    // The handle may still be asked after its owner is gone, unlike obj and host, which are now
    // invalid.
    EXPECT_FALSE(h.running());
    e.frame(dt);
    EXPECT_EQ(n, 1);
}
