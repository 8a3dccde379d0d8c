/*
 * Shows an animation state machine's current frame on a sprite renderer or an image. Each update
 * advances the machine first, which may fire events and take a transition, and only then copies
 * the frame, so the picture matches the state just entered. Enabling, playing a state or swapping
 * the controller refreshes it at once.
 */
#include "engine/anim/animator.h"

#include "engine/content/registry.h"
#include "engine/core/engine.h"

#include <typeindex>

namespace engine {

void Animator::onCreate() {
    if (!spriteRenderer && !image) spriteRenderer = gameObject().getComponent<SpriteRenderer>();
    if (!spriteRenderer && !image) image = gameObject().getComponent<Image>();
    if (overrideController && overrideController->base)
        setOverride(*overrideController);
    else if (controller)
        setController(controller.value);
}

void Animator::onEnable() {
    machine_.reset();
    showFrame();
}

void Animator::onUpdate() {
    machine_.update(gameTime().frameDelta * speed, [this](const AnimEvent& e) { fire(e); });
    showFrame();
}

void Animator::Play(const std::string& state) {
    if (machine_.play(state)) showFrame();
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    machine_.setController(std::move(c));
    showFrame();
}

void Animator::setOverride(const AnimatorOverride& o) {
    if (o.base) setController(applyOverride(*o.base, o));
}

void Animator::showFrame() {
    const AnimClip* clip = machine_.clip();
    const int f = machine_.frameIndex();
    // Without a frame to show, the last sprite stays.
    if (!clip || f < 0) return;
    const Sprite& frame = clip->frames[static_cast<std::size_t>(f)];
    if (Image* i = image.get())
        i->sprite = frame;
    else if (SpriteRenderer* r = spriteRenderer.get())
        r->sprite = frame;
}

void Animator::fire(const AnimEvent& e) {
    if (!e.op || !e.type) return;
    // The exact type must match, so a derived component is passed over. Only the first live match
    // is called.
    for (const auto& c : gameObject().components())
        if (c->alive() && std::type_index(typeid(*c)) == e.type->type) {
            e.op->call(*c, {});
            return;
        }
}

} // namespace engine
