#pragma once
// Routines: C++20 coroutines that belong to a component and wait on the frame loop.
//
//   Routine Blink() {
//       while (true) { co_await waitSeconds(0.1f); ... }
//   }
//   blink_cr = startRoutine(Blink());
//
// A started routine runs at once up to its first wait. Waits in seconds use scaled time; frame waits
// count frames whatever the time scale. Conditions are tested once per frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scheduler;
class Routine;

enum class WaitKind { Running, Frames, Seconds, EndOfFrame, PhysicsStep, Condition };

struct RoutineState {
    std::coroutine_handle<> frame;
    Scheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    WaitKind wait = WaitKind::Running;
    std::int64_t resumeFrame = 0; // Frames, Seconds, Condition: not before this frame
    std::int64_t waitedSteps = 0; // PhysicsStep: the step counter when the wait began
    double resumeTime = 0;        // Seconds: scaled time to reach
    std::function<bool()> condition;
    bool finished = false;
    bool stopped = false;
    bool running = false;
    std::exception_ptr failure;
};

// The coroutine type of every routine.
class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (state) state->failure = std::current_exception();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// A weak handle on a started routine. Stopping one that has ended (or was never started) does nothing.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}

    bool running() const;
    explicit operator bool() const { return running(); }
    void stop();

  private:
    std::weak_ptr<RoutineState> state_;
};

// Runs the routines of one engine.
class Scheduler {
  public:
    explicit Scheduler(const struct Time& time) : time_(time) {}
    ~Scheduler();

    RoutineHandle start(Routine routine, const Component* owner);
    void stopAll(const Component* owner);
    void stopAll();

    // Frame stages.
    void resumeFrameWaits(); // one frame / N frames / seconds / conditions
    void resumePhysicsWaits();
    void resumeEndOfFrame();

    std::int64_t physicsSteps() const { return physicsSteps_; }
    void countPhysicsStep() { ++physicsSteps_; }
    const Time& time() const { return time_; }
    std::size_t count() const { return routines_.size(); }

  private:
    friend class RoutineHandle;
    void resume(RoutineState& s);
    void finish(RoutineState& s);
    void prune();
    template <class Ready> void resumeWhere(Ready ready);

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::int64_t physicsSteps_ = 0;
    int depth_ = 0;
};

// ---- waits ---------------------------------------------------------------------------------------

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
RoutineState& stateOf(std::coroutine_handle<Routine::promise_type> h);
} // namespace detail

struct WaitFrames : detail::WaitBase {
    int frames = 1;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
struct WaitSeconds : detail::WaitBase {
    float seconds = 0;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
struct WaitEndOfFrame : detail::WaitBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
struct WaitPhysicsStep : detail::WaitBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
struct WaitCondition : detail::WaitBase {
    std::function<bool()> condition;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

inline WaitFrames nextFrame() {
    return {{}, 1};
}
inline WaitFrames waitFrames(int n) {
    return {{}, n < 1 ? 1 : n};
}
inline WaitSeconds waitSeconds(float s) {
    return {{}, s};
}
inline WaitEndOfFrame endOfFrame() {
    return {};
}
inline WaitPhysicsStep nextPhysicsStep() {
    return {};
}
inline WaitCondition waitUntil(std::function<bool()> c) {
    return {{}, std::move(c)};
}
inline WaitCondition waitWhile(std::function<bool()> c) {
    return {{}, [c = std::move(c)] { return !c(); }};
}
// Waits until another routine has ended.
inline WaitCondition waitFor(RoutineHandle h) {
    return {{}, [h] { return !h.running(); }};
}

} // namespace engine
