/*
 * Runs coroutines in turns on the frame loop. Starting a routine runs it at once up to its first
 * wait; the awaiter records in the routine's state what it waits for, and a later pass resumes it
 * when that is met. A routine that ends, fails or is stopped has its coroutine frame destroyed,
 * and its entry is then pruned. Pruning is held back while depth_ is above zero, because a pass
 * may still be walking the list by index.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <string>

namespace engine {

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

void RoutineHandle::stop() {
    auto s = state_.lock();
    if (!s || s->finished || s->stopped) return;
    s->stopped = true;
    // A routine that stops itself is torn down once it suspends.
    if (!s->running) s->scheduler->finish(*s);
}

Scheduler::~Scheduler() {
    stopAll();
}

RoutineHandle Scheduler::start(Routine routine, const Component* owner) {
    auto h = routine.release();
    if (!h) return {};
    auto state = std::make_shared<RoutineState>();
    state->frame = h;
    state->scheduler = this;
    state->owner = owner;
    // Must be set before the first resume, since the awaiters reach the state through the promise.
    h.promise().state = state.get();
    routines_.push_back(state);
    // The local shared_ptr keeps the state valid even if the routine ends here and is pruned; the
    // returned handle then reads as not running.
    resume(*state);
    return RoutineHandle(state);
}

void Scheduler::resume(RoutineState& s) {
    s.wait = WaitKind::Running;
    s.running = true;
    ++depth_;
    s.frame.resume();
    --depth_;
    s.running = false;
    // A failure is logged and ends this routine alone, so the pass goes on to the others.
    if (s.failure) {
        try {
            std::rethrow_exception(s.failure);
        } catch (const std::exception& e) {
            log::error(std::string("A routine failed: ") + e.what());
        } catch (...) {
            log::error("A routine failed with an unknown error");
        }
        s.failure = nullptr;
        s.finished = true;
    }
    if (s.frame.done()) s.finished = true;
    if (s.finished || s.stopped) finish(s);
}

void Scheduler::finish(RoutineState& s) {
    if (s.frame) {
        // Cleared before the destroy, so code run by the coroutine's destructors finds no frame
        // here and cannot destroy it twice.
        auto f = std::exchange(s.frame, {});
        f.destroy();
    }
    if (!s.stopped) s.finished = true;
    if (depth_ == 0) prune();
}

void Scheduler::prune() {
    std::erase_if(routines_, [](const auto& s) { return !s->frame; });
}

void Scheduler::stopAll(const Component* owner) {
    // Keeps the stops below from pruning the list and shifting the indices. The size is read again
    // each turn, so routines added meanwhile are visited too.
    ++depth_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto s = routines_[i];
        if (s->frame && (owner == nullptr || s->owner == owner)) RoutineHandle(s).stop();
    }
    --depth_;
    if (depth_ == 0) prune();
}

void Scheduler::stopAll() {
    stopAll(nullptr);
}

template <class Ready> void Scheduler::resumeWhere(Ready ready) {
    const std::size_t n = routines_.size(); // routines started meanwhile wait for the next pass
    ++depth_;
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, because resumed code may start routines and reallocate the vector.
        auto s = routines_[i];
        if (s->frame && !s->stopped && !s->running && ready(*s)) resume(*s);
    }
    --depth_;
    if (depth_ == 0) prune();
}

void Scheduler::resumeFrameWaits() {
    const auto frame = time_.frameCount;
    resumeWhere([&](RoutineState& s) {
        // Tested first, so a condition is not evaluated before its first allowed frame.
        if (s.resumeFrame > frame) return false;
        switch (s.wait) {
        case WaitKind::Frames:
            return true;
        case WaitKind::Seconds:
            return time_.time >= s.resumeTime;
        case WaitKind::Condition:
            return s.condition();
        default:
            return false;
        }
    });
}

void Scheduler::resumePhysicsWaits() {
    resumeWhere(
        [&](RoutineState& s) { return s.wait == WaitKind::PhysicsStep && s.waitedSteps < physicsSteps_; });
}

void Scheduler::resumeEndOfFrame() {
    const auto frame = time_.frameCount;
    resumeWhere([&](RoutineState& s) { return s.wait == WaitKind::EndOfFrame && s.resumeFrame <= frame; });
}

namespace detail {
RoutineState& stateOf(std::coroutine_handle<Routine::promise_type> h) {
    return *h.promise().state;
}
} // namespace detail

void WaitFrames::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& s = detail::stateOf(h);
    s.wait = WaitKind::Frames;
    // Waiting 2 frames in frame 10 gives 12, so passes in frame 11 skip it.
    s.resumeFrame = s.scheduler->time().frameCount + frames;
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& s = detail::stateOf(h);
    s.wait = WaitKind::Seconds;
    // The next frame is the earliest, even for a wait of zero seconds. Waiting 0.5 at time 3.0
    // also needs the clock to reach 3.5.
    s.resumeFrame = s.scheduler->time().frameCount + 1;
    s.resumeTime = s.scheduler->time().time + seconds;
}

void WaitEndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& s = detail::stateOf(h);
    s.wait = WaitKind::EndOfFrame;
    // The current frame qualifies, so a routine that waits during the update can resume at the end
    // of that same frame.
    s.resumeFrame = s.scheduler->time().frameCount;
}

void WaitPhysicsStep::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& s = detail::stateOf(h);
    s.wait = WaitKind::PhysicsStep;
    // With 7 steps counted now, the routine resumes once the count reaches 8.
    s.waitedSteps = s.scheduler->physicsSteps();
}

void WaitCondition::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& s = detail::stateOf(h);
    s.wait = WaitKind::Condition;
    s.resumeFrame = s.scheduler->time().frameCount + 1;
    // Kept in the state, where each later frame pass calls it until it returns true.
    s.condition = condition;
}

} // namespace engine
