/*
 * Runs the tween system inside a real Engine, stepping it with fixed frames and checking values,
 * callbacks and handles after a known number of them. Tweens read and write through a getter and a
 * setter, so most tests animate the fixture's value and count its callbacks. The tests also pin
 * down the order within a frame: routines run before tweens advance, and objects are destroyed at
 * the end.
 */
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// With this fixed step, n frames last n / 60 seconds, so a tween of 0.5 takes 30 frames.
constexpr float dt = 1 / 60.f;

// The tweened value lives in the component's own memory, so a write after its destruction would
// touch freed memory.
struct Glow : Component {
    float level = 0;
};

// The engine must be declared before tw, which is initialised from it. The callbacks made by
// tweenValue capture the fixture and share its value and counters.
struct TweenTest : ::testing::Test {
    Engine e;
    TweenSystem& tw = tweens(e);
    float value = 0;
    int updates = 0;
    int completions = 0;

    // The curve is set to Linear so that tests can work out the value from the frame count;
    // without it the default curve would apply.
    TweenHandle tweenValue(float to, float duration) {
        return tw.tweenFloat([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .ease(Ease::Linear)
            .onUpdate([this] { ++updates; })
            .onComplete([this] { ++completions; });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(dt);
    }
};
} // namespace

TEST_F(TweenTest, ReachesTheTargetExactlyAtTheDurationAndNotBefore) {
    auto h = tweenValue(10, 1);
    frames(59);
    EXPECT_TRUE(h.active());
    EXPECT_NEAR(value, 10 * 59 / 60.f, 1e-4f);
    EXPECT_LT(value, 10);
    EXPECT_EQ(completions, 0);
    frames(1);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(h.active());
    // The finishing frame counts as an update too, so 60 frames give 60 updates as well as the
    // completion.
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(completions, 1);
    frames(5);
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tw.count(), 0u);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameCountsFromThatFrame) {
    struct Starter : Component {
        TweenTest* test = nullptr;
        TweenHandle made;
        void onUpdate() override {
            if (engine().time().frameCount == 10) made = test->tweenValue(10, 0.5f);
        }
    };
    auto& starter = e.createObject("Starter").addComponent<Starter>();
    starter.test = this;
    // The tween is made in frame 10 and lasts 30 frames. It is still active after frame 39 and
    // ends in frame 40, so the frame that makes it uses up none of its duration.
    frames(10 + 29);
    EXPECT_TRUE(starter.made.active());
    frames(1);
    EXPECT_FALSE(starter.made.active());
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, EasesDefaultToOutQuad) {
    tw.tweenFloat([this] { return value; }, [this](float v) { value = v; }, 8, 1);
    frames(30);
    // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, where a linear curve would give 0.5.
    EXPECT_NEAR(value, 8 * 0.75f, 1e-4f);
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompleting) {
    auto h = tweenValue(10, 1);
    frames(30);
    const float reached = value;
    h.kill();
    frames(40);
    EXPECT_EQ(value, reached);
    EXPECT_FALSE(h.active());
    EXPECT_EQ(completions, 0);
    h.kill(true); // an ended tween stays ended
    EXPECT_EQ(value, reached);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheTarget) {
    auto h = tweenValue(10, 1);
    frames(12);
    // Completion happens inside the call: the target is written and the callback runs before
    // another frame passes, and later frames must not repeat it.
    h.kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    float real = 0;
    auto scaled = tweenValue(10, 0.5f);
    auto unscaled = tw.tweenFloat([&] { return real; }, [&](float v) { real = v; }, 10, 0.5f).unscaled();
    frames(6);
    const float frozenAt = value;
    e.setTimeScale(0);
    // The unscaled tween has run 6 + 24 = 30 frames by now and is done. The scaled one waits at
    // its sixth frame and needs the other 24 once time runs again.
    frames(24);
    EXPECT_EQ(value, frozenAt);
    EXPECT_TRUE(scaled.active());
    EXPECT_EQ(real, 10);
    EXPECT_FALSE(unscaled.active());
    e.setTimeScale(1);
    frames(24);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, SeveralTweensOnOneValueEachWriteInTheOrderMade) {
    auto longer = tweenValue(10, 1);
    auto shorter = tweenValue(-10, 0.5f);
    // Both tweens start from 0. After 15 frames the longer writes 2.5 and then the shorter writes
    // -5.
    frames(15);
    EXPECT_TRUE(longer.active());
    EXPECT_NEAR(value, -5, 1e-4f); // the newer one wrote last
    frames(30);
    EXPECT_FALSE(shorter.active());
    // After 45 of 60 frames this is 10 * 0.75. The older tween works from its own start value, so
    // the newer one's writes don't disturb its path.
    EXPECT_NEAR(value, 7.5f, 1e-4f); // the older one goes on alone
    frames(15);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ARoutineCanWaitForCompletion) {
    struct Waiter : Component {
        TweenTest* test = nullptr;
        float seen = -1;
        std::int64_t resumedOnFrame = 0;
        Routine run() {
            co_await waitFor(test->tweenValue(4, 0.5f));
            seen = test->value;
            resumedOnFrame = engine().time().frameCount;
        }
    };
    auto& waiter = e.createObject("Waiter").addComponent<Waiter>();
    waiter.test = this;
    waiter.startRoutine(waiter.run());
    frames(30);
    EXPECT_EQ(waiter.resumedOnFrame, 0) << "resumed before the tween ended";
    frames(1); // tweens advance after routines, so the wait ends the frame after
    EXPECT_EQ(waiter.resumedOnFrame, 31);
    EXPECT_EQ(waiter.seen, 4);
}

TEST_F(TweenTest, ACompletionCallbackCanStartTheNextTween) {
    TweenHandle second;
    // The callback adds a tween while the system is still finishing the first. The second is made
    // in frame 15 and ends in frame 30.
    tweenValue(5, 0.25f).onComplete([&] { second = tweenValue(0, 0.25f); });
    frames(15);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(second.active());
    frames(15);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(second.active());
}

TEST_F(TweenTest, ADestroyedOwnerStopsItsTweensSilently) {
    GameObject& mover = e.createObject("Mover");
    Glow& glow = e.createObject("Glowing").addComponent<Glow>();
    int calls = 0;
    // No owner is named here, yet the tween must end with the object whose transform it moves.
    auto moving =
        tw.move(mover.transform(), Vec3(10, 0, 0), 1).onUpdate([&] { ++calls; }).onComplete([&] { ++calls; });
    // The setter only captures a reference, so owner is what ties this tween to the component's
    // lifetime.
    auto glowing = tw.tweenFloat([&glow] { return glow.level; }, [&glow](float v) { glow.level = v; }, 1, 1)
                       .owner(glow)
                       .onUpdate([&] { ++calls; })
                       .onComplete([&] { ++calls; });
    frames(10);
    // Two tweens with 10 updates each; the frame that destroys their owners adds one more for
    // each, and no completion follows.
    ASSERT_EQ(calls, 20);
    e.destroy(mover);
    e.destroy(glow.gameObject());
    frames(1); // still written this frame: destruction happens at its end
    EXPECT_FALSE(moving.active());
    EXPECT_FALSE(glowing.active());
    frames(60); // the memory is gone: any write now would be caught by the sanitizer build
    EXPECT_EQ(calls, 22);
    // Even a kill that asks for completion must neither write nor call back once the owner is
    // gone.
    moving.kill(true);
    EXPECT_EQ(calls, 22);
    EXPECT_EQ(tw.count(), 0u);
}

TEST_F(TweenTest, EachKindOfValueIsHalfwayAtHalfTheDuration) {
    GameObject& parent = e.createObject("Parent");
    parent.transform().setPosition(Vec3(100, 0, 0));
    GameObject& child = e.createObject("Child", &parent);
    GameObject& flat = e.createObject("Flat");
    flat.transform().setPosition(Vec3(0, 0, 5));
    Color colour{0, 0, 0, 1};
    Vec4 four{0, 0, 0, 0};

    tw.move(parent.transform(), Vec3(100, 20, 0), 1).ease(Ease::Linear);
    // The parent moves at the same time, but the child's target is local and so unaffected by it.
    tw.moveLocal(child.transform(), Vec3(0, 0, 8), 1).ease(Ease::Linear);
    tw.move(flat.transform(), Vec2(4, 2), 1).ease(Ease::Linear);
    // A single number scales all three axes: halfway from 1 to 3 is 2.
    tw.scale(flat.transform(), 3, 1).ease(Ease::Linear);
    tw.tweenColor([&] { return colour; }, [&](Color c) { colour = c; }, Color{1, 0.5f, 0, 0}, 1)
        .ease(Ease::Linear);
    tw.tweenVec4([&] { return four; }, [&](Vec4 v) { four = v; }, Vec4(2, 4, 6, 8), 1).ease(Ease::Linear);
    frames(30);

    auto near = [](Vec3 a, Vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-4f))); };
    EXPECT_TRUE(near(parent.transform().position(), Vec3(100, 10, 0)));
    EXPECT_TRUE(near(child.transform().localPosition(), Vec3(0, 0, 4)));
    EXPECT_TRUE(near(flat.transform().position(), Vec3(2, 1, 5))) << "z stays";
    EXPECT_TRUE(near(flat.transform().localScale(), Vec3(2, 2, 2)));
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.g, 0.25f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(four.w, 4, 1e-4f);
    EXPECT_NEAR(four.x, 1, 1e-4f);
}

TEST(Tweens, TheSystemIsAddedOnceOnFirstUse) {
    Engine e;
    // Called without an engine, tweens finds the system of e, the engine made just above, and
    // later calls must return that same one.
    TweenSystem& first = tweens();
    EXPECT_EQ(&first, &tweens(e));
    EXPECT_EQ(e.system<TweenSystem>(), &first);
}
