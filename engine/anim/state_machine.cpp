/*
 * Keeps the current state as an index into a shared controller, along with the seconds played in
 * it and the set of latched triggers. An update moves the time on, sends the events of the frames
 * passed, then tries the any-state transitions before the state's own. Entering a state always
 * restarts its time, while triggers stay latched until a transition uses them or they are reset.
 */
#include "engine/anim/state_machine.h"

#include "engine/core/name_id.h"

#include <cmath>

namespace engine {
namespace {
const std::string none;
}

void AnimStateMachine::setController(std::shared_ptr<const AnimatorController> c) {
    // The name is copied because state() points into the old controller, which the assignment
    // below may free.
    const std::string keep = state() ? state()->name : std::string();
    const float keepTime = time_;
    controller_ = std::move(c);
    const int same = controller_ && !keep.empty() ? controller_->stateIndex(keep) : -1;
    if (same >= 0) {
        state_ = same;
        time_ = keepTime;
    } else {
        reset();
    }
}

void AnimStateMachine::reset() {
    triggers_.clear();
    state_ = -1;
    time_ = 0;
    if (!controller_ || controller_->states.empty()) return;
    const int entry = controller_->entry.empty() ? 0 : controller_->stateIndex(controller_->entry);
    // An entry name that matches no state falls back to the first one.
    enter(entry < 0 ? 0 : entry);
}

bool AnimStateMachine::play(const std::string& name) {
    const int i = controller_ ? controller_->stateIndex(name) : -1;
    if (i < 0) return false;
    enter(i);
    return true;
}

void AnimStateMachine::enter(int s) {
    state_ = s;
    time_ = 0;
}

const AnimState* AnimStateMachine::state() const {
    return controller_ && state_ >= 0 ? &controller_->states[static_cast<std::size_t>(state_)] : nullptr;
}

const AnimClip* AnimStateMachine::clip() const {
    const AnimState* s = state();
    return s ? controller_->clip(s->clip) : nullptr;
}

const std::string& AnimStateMachine::stateName() const {
    return state() ? state()->name : none;
}
const std::string& AnimStateMachine::stateTag() const {
    return state() ? state()->tag : none;
}

float AnimStateMachine::stateLength() const {
    const AnimClip* c = clip();
    const float speed = state() ? std::abs(state()->speed) : 1.f;
    // Six frames at 12 per second last 0.5 s, so at speed 2 the state takes 0.25 s.
    return c && speed > 0 ? c->length() / speed : 0.f;
}

float AnimStateMachine::normalizedTime() const {
    const AnimClip* c = clip();
    // A missing or empty clip counts as finished, so a transition with an exit time of 1 can still
    // leave the state.
    return c && c->length() > 0 ? time_ / c->length() : 1.f;
}

int AnimStateMachine::frameIndex() const {
    const AnimClip* c = clip();
    if (!c || c->frames.empty()) return -1;
    const int n = static_cast<int>(c->frames.size());
    // The small addition keeps a time that rounding left just short of a frame boundary, such as
    // 5.99995 frames, from showing the previous frame.
    const int f = static_cast<int>(std::floor(time_ * c->frameRate + 1e-4f));
    // In an eight-frame clip, step 9 shows frame 1 when looping and stays on frame 7 otherwise.
    return c->loop ? f % n : std::min(f, n - 1);
}

bool AnimStateMachine::tryTransitions(const std::vector<AnimTransition>& list, bool fromAnyState) {
    for (const auto& t : list) {
        const int to = controller_->stateIndex(t.to);
        if (to < 0) continue;
        if (fromAnyState && to == state_ && !t.canTransitionToSelf) continue;
        // Tested before the trigger is used up, so a trigger set early stays latched until the
        // exit time is reached.
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        if (!t.trigger.empty()) {
            const int id = nameId(t.trigger);
            if (!triggers_.count(id)) continue;
            triggers_.erase(id); // a trigger is used up by the transition it fires
        }
        enter(to);
        return true;
    }
    return false;
}

void AnimStateMachine::update(float dt, const EventSink& onEvent) {
    const auto keep = controller_; // an event handler may swap the controller under us
    const AnimState* s = state();
    if (!s) return;
    if (const AnimClip* c = clip(); c && c->frameRate > 0 && !c->frames.empty()) {
        const float length = c->length();
        const float before = time_;
        time_ += dt * s->speed;
        // Frame events between the old and new time, once per pass through the clip.
        const auto frameAt = [&](float t) { return static_cast<long>(std::floor(t * c->frameRate + 1e-4f)); };
        const long from = dt > 0 ? frameAt(before) : 0, to = frameAt(time_);
        const long n = static_cast<long>(c->frames.size());
        // Going from step 3 to step 5 of a looping four-frame clip visits 4 and 5, which fire the
        // events of frames 0 and 1.
        for (long f = from + 1; f <= to && dt > 0; ++f) {
            if (!c->loop && f >= n) break;
            for (const auto& e : c->events)
                if (e.frame == f % n && onEvent) onEvent(e);
        }
        // The loop above starts after the old frame, so the first pass's frame 0 is handled here,
        // as time leaves zero.
        if (before == 0 && time_ > 0)
            for (const auto& e : c->events)
                if (e.frame == 0 && onEvent) onEvent(e);
        if (!c->loop && time_ > length) time_ = std::max(time_, length);
    }
    // A handler that swapped the controller has already chosen what plays, so transitions wait for
    // the next update.
    if (controller_ != keep || !state()) return;
    if (!tryTransitions(controller_->anyState, true)) tryTransitions(state()->transitions, false);
}

} // namespace engine
