/*
 * Drives values over time. TweenSystem owns the states and hands out weak handles; advance steps
 * the tweens present when it starts, then drops those marked ended, and their handles turn inert.
 * make wraps the start value, target and setter in one closure, so stepping and killing deal only
 * in eased progress and need not know the value's type. The handle's setters change a state that
 * is already in the list, so the options chained after creation are in place by the next step.
 */
#include "engine/tween/tween.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

#include <algorithm>

namespace engine {

// The system's list holds this strongly and handles hold it weakly. `time` is a plain pointer to
// the engine's clock, which must outlive the state.
struct TweenState {
    std::function<void(float)> write; // sets the value for an eased progress
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    const Time* time = nullptr;
    double start = 0; // on the tween's own clock
    float duration = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    // Needed beside `owner` because an empty weak_ptr also reads as expired: without it, a tween
    // with no owner would count as stopped at once.
    bool owned = false;
    std::weak_ptr<const void> owner;
    bool ended = false;

    double clock() const { return unscaled ? time->unscaledTime : time->time; }
    bool ownerGone() const { return owned && owner.expired(); }
    bool running() const { return !ended && !ownerGone(); }
};

namespace {

// Frame deltas are floats summed into a double clock: 60 frames of 1/60 s may come to a hair under
// one second, which must still count as one second.
constexpr double clockTolerance = 1e-6;

// In this form t = 1 gives exactly b for finite values, which a + (b - a) * t would not guarantee
// because of rounding.
template <class T> T interpolate(const T& a, const T& b, float t) {
    return a * (1 - t) + b * t;
}

// As a non-template, this overload is preferred for Color, so Color itself needs no arithmetic
// operators.
Color interpolate(const Color& a, const Color& b, float t) {
    return {interpolate(a.r, b.r, t), interpolate(a.g, b.g, t), interpolate(a.b, b.b, t),
            interpolate(a.a, b.a, t)};
}

void step(TweenState& s) {
    // Covers a tween killed earlier in the same pass and one whose owner is gone. Setting `ended`
    // lets advance remove the latter.
    if (!s.running()) {
        s.ended = true;
        return;
    }
    const double elapsed = s.clock() - s.start;
    // A duration of 0 counts as done on the first step, so the division below is not reached with
    // it. When done, progress is set to 1 outright, so the last write lands on the target however
    // far the frame overshot.
    const bool done = elapsed >= s.duration - clockTolerance;
    s.write(evaluate(s.ease, done ? 1 : static_cast<float>(elapsed / s.duration)));
    if (s.onUpdate) s.onUpdate();
    if (!done || !s.running()) return; // killed, or its owner destroyed, by the update callback
    // Set before the callback, so that a kill from inside it returns early and completion cannot
    // run twice.
    s.ended = true;
    if (s.onComplete) s.onComplete();
}

} // namespace

// ---- handle --------------------------------------------------------------------------------------

bool TweenHandle::active() const {
    auto s = state_.lock();
    return s && s->running();
}

void TweenHandle::kill(bool complete) {
    auto s = state_.lock();
    if (!s || !s->running()) return;
    // Marked first, so a nested kill from the setter or the completion callback does nothing. The
    // jump to the target does not call onUpdate.
    s->ended = true;
    if (!complete) return;
    s->write(1);
    if (s->onComplete) s->onComplete();
}

TweenHandle& TweenHandle::ease(Ease e) {
    if (auto s = state_.lock()) s->ease = e;
    return *this;
}

TweenHandle& TweenHandle::unscaled(bool on) {
    if (auto s = state_.lock(); s && s->unscaled != on) {
        // Carries the elapsed time over to the other clock: with 0.3 s elapsed and the new clock
        // at 50, start becomes 49.7, so progress does not jump.
        const double elapsed = s->clock() - s->start;
        s->unscaled = on;
        s->start = s->clock() - elapsed;
    }
    return *this;
}

TweenHandle& TweenHandle::owner(const Object& o) {
    if (auto s = state_.lock()) {
        // A second call replaces the earlier owner; a tween watches one object at a time.
        s->owned = true;
        s->owner = o.lifetime();
    }
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> f) {
    if (auto s = state_.lock()) s->onUpdate = std::move(f);
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> f) {
    if (auto s = state_.lock()) s->onComplete = std::move(f);
    return *this;
}

// ---- system --------------------------------------------------------------------------------------

TweenSystem::TweenSystem(const Engine& engine) : time_(engine.time()) {}

// T is deduced from std::function arguments, but a lambda does not allow that, so the transform
// tweens name it explicitly.
template <class T>
TweenHandle TweenSystem::make(std::function<T()> get, std::function<void(T)> set, T to, float duration,
                              const Object* owner) {
    auto s = std::make_shared<TweenState>();
    // The getter is called once, here, and not kept; changes made to the value by others later do
    // not move the start.
    s->write = [from = get(), to, set = std::move(set)](float e) { set(interpolate(from, to, e)); };
    s->time = &time_;
    s->start = s->clock();
    // A negative duration acts as 0. Nothing is written yet: the target is set at the next step.
    s->duration = std::max(duration, 0.0f);
    TweenHandle handle(s);
    if (owner) handle.owner(*owner);
    tweens_.push_back(std::move(s));
    return handle;
}

TweenHandle TweenSystem::tweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                                    float duration) {
    return make(std::move(get), std::move(set), to, duration, nullptr);
}

TweenHandle TweenSystem::tweenVec4(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                                   float duration) {
    return make(std::move(get), std::move(set), to, duration, nullptr);
}

TweenHandle TweenSystem::tweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to,
                                    float duration) {
    return make(std::move(get), std::move(set), to, duration, nullptr);
}

// The lambdas hold a bare reference to the transform. Passing its object as the owner is what
// keeps them from being called after that object is destroyed, so the same holds for the tweens
// below.
TweenHandle TweenSystem::move(Transform& t, Vec3 worldTo, float duration) {
    return make<Vec3>([&t] { return t.position(); }, [&t](Vec3 p) { t.setPosition(p); }, worldTo, duration,
                      &t.gameObject());
}

TweenHandle TweenSystem::move(Transform& t, Vec2 worldTo, float duration) {
    return make<Vec2>([&t] { return Vec2(t.position()); }, [&t](Vec2 p) { t.setPosition(p); }, worldTo,
                      duration, &t.gameObject());
}

TweenHandle TweenSystem::moveLocal(Transform& t, Vec3 localTo, float duration) {
    return make<Vec3>([&t] { return t.localPosition(); }, [&t](Vec3 p) { t.setLocalPosition(p); }, localTo,
                      duration, &t.gameObject());
}

TweenHandle TweenSystem::scale(Transform& t, Vec3 localTo, float duration) {
    return make<Vec3>([&t] { return t.localScale(); }, [&t](Vec3 s) { t.setLocalScale(s); }, localTo,
                      duration, &t.gameObject());
}

void TweenSystem::advance() {
    // Tweens made by callbacks during this pass start counting from now and wait for the next one.
    const std::size_t n = tweens_.size();
    // Goes by index because a callback may add a tween and make the vector reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenState> s = tweens_[i]; // kept alive through its own callbacks
        step(*s);
    }
    // Removal waits until the pass is over so that indices stay valid. It keeps the order of the
    // rest, on which the newest tween's last word depends.
    std::erase_if(tweens_, [](const auto& s) { return s->ended; });
}

TweenSystem& tweens(Engine& engine) {
    if (auto* s = engine.system<TweenSystem>()) return *s;
    return engine.addSystem(std::make_unique<TweenSystem>(engine));
}

TweenSystem& tweens() {
    return tweens(Engine::current());
}

} // namespace engine
