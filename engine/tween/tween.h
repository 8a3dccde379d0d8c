#pragma once
// Tweens: a value goes from where it is to a target over a duration, along an ease.
//
//   tweens(engine()).move(transform(), {4, 0, 0}, 0.5f).ease(Ease::OutCirc).onComplete([this] { land(); });
//   co_await waitFor(tweens(engine()).tweenFloat(getGlow, setGlow, 1.0f, 0.3f).owner(*this));
//
// A tween reads its start value when it is made and writes its value once per frame, after the
// routines, until the duration has passed; the last write is exactly the target. Tweens run on
// scaled time unless told otherwise. Several tweens may drive the same value: each writes in the
// order they were made, so the newest wins while they overlap.
//
// A tween that touches an object should name it as its owner (transform tweens do so themselves):
// once the owner is destroyed the tween stops without another write or callback.
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/system.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Object;
class Transform;
struct Time;
struct TweenState;

// A weak handle on a tween. Everything on a tween that has ended does nothing.
class TweenHandle {
  public:
    TweenHandle() = default;

    // Running: not completed, killed, or stopped by its owner's destruction.
    bool active() const;
    // Stops where it stands; with `complete`, first jumps to the target and calls the completion.
    void kill(bool complete = false);

    TweenHandle& ease(Ease e);
    TweenHandle& unscaled(bool on = true); // follow real time, through pauses and slow motion
    TweenHandle& owner(const Object& o);
    TweenHandle& onUpdate(std::function<void()> f);   // after every write
    TweenHandle& onComplete(std::function<void()> f); // once, after the last write

  private:
    friend class TweenSystem;
    explicit TweenHandle(std::weak_ptr<TweenState> s) : state_(std::move(s)) {}
    std::weak_ptr<TweenState> state_;
};

// Waits until the tween has ended (completed, killed or stopped by its owner).
inline WaitCondition waitFor(TweenHandle h) {
    return waitUntil([h] { return !h.active(); });
}

class TweenSystem : public EngineSystem {
  public:
    explicit TweenSystem(const Engine& engine);

    // Any value reached through a getter and a setter (a material property, a field).
    TweenHandle tweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                           float duration);
    TweenHandle tweenVec4(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float duration);
    TweenHandle tweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to,
                           float duration);

    // Transform tweens, owned by the transform's object.
    TweenHandle move(Transform& t, Vec3 worldTo, float duration);
    TweenHandle move(Transform& t, Vec2 worldTo, float duration); // x and y only; z stays
    TweenHandle moveLocal(Transform& t, Vec3 localTo, float duration);
    TweenHandle scale(Transform& t, Vec3 localTo, float duration);
    TweenHandle scale(Transform& t, float uniformTo, float duration) {
        return scale(t, Vec3(uniformTo), duration);
    }

    std::size_t count() const { return tweens_.size(); }

    void advance() override;

  private:
    template <class T>
    TweenHandle make(std::function<T()> get, std::function<void(T)> set, T to, float duration,
                     const Object* owner);

    const Time& time_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

// The tween system of an engine, added on first use.
TweenSystem& tweens(Engine& engine);
TweenSystem& tweens();

} // namespace engine
