/*
 * Runs an Animator inside a real engine, next to a sprite renderer and a component that counts
 * calls. The controller is built by hand, with its event bound to a method from the type registry.
 * Frames then drive the clip, which changes the sprite and calls the method.
 */
#include "engine/anim/animator.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/name_id.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Steps : Component {
    int steps = 0;
    void Step() { ++steps; }
};

// Idle (2 frames) and a looping walk of 4 frames at 10 fps with a footstep event on frame 1.
std::shared_ptr<AnimatorController> controllerWithEvent(const TypeRegistry& registry) {
    auto c = std::make_shared<AnimatorController>();
    auto frames = [](const std::string& n, int count) {
        std::vector<Sprite> out;
        for (int i = 0; i < count; ++i)
            out.push_back({.name = n + std::to_string(i)});
        return out;
    };
    c->clips = {{"idle", frames("idle", 2), 10}, {"walk", frames("walk", 4), 10}};
    AnimEvent step{1, "Steps", "Step"};
    step.type = registry.find("Steps");
    // This points into the registry's own method table, so the registry has to outlive the
    // controller.
    step.op = &step.type->methods.at("Step");
    c->clips[1].events = {step};
    c->states = {{"Idle", "", "idle"}, {"Walk", "", "walk"}};
    c->anyState = {{"Walk", "walk"}};
    return c;
}

} // namespace

TEST(Animator, ShowsClipFramesFiresEventsAndRestartsOnReenable) {
    TypeRegistry registry;
    registry.component<Steps>("Steps").method("Step", &Steps::Step);
    Engine e;
    GameObject& o = e.createObject("Walker");
    auto& sprite = o.addComponent<SpriteRenderer>();
    auto& steps = o.addComponent<Steps>();
    auto& anim = o.addComponent<Animator>();
    anim.setController(controllerWithEvent(registry));
    e.frame(1 / 60.f);
    EXPECT_EQ(sprite.sprite.name, "idle0");

    anim.SetTrigger(nameId("walk"));
    e.frame(1 / 60.f);
    EXPECT_EQ(anim.stateName(), "Walk");
    // 0.8 s of walking: two passes through the 0.4 s clip, so two footsteps.
    for (int i = 0; i < 48; ++i)
        e.frame(1 / 60.f);
    // The event's frame begins 0.1 s into a pass, so the steps fall near 0.1 s and 0.5 s; a third
    // would need about 0.9 s.
    EXPECT_EQ(steps.steps, 2);
    EXPECT_EQ(sprite.sprite.name.rfind("walk", 0), 0u);

    o.setActive(false);
    o.setActive(true);
    // No frame runs in between: reactivating alone must restore the state and the sprite.
    EXPECT_EQ(anim.stateName(), "Idle");
    EXPECT_EQ(sprite.sprite.name, "idle0");
}
