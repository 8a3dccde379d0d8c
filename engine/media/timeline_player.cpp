/*
 * Moves a playhead by the game's frame time, fires the signals it passes, then switches the target
 * objects to match the new time. Signal calls may re-enter the player, so jumped_ tells the
 * running update that setTime has already placed the playhead.
 */
#include "engine/media/timeline_player.h"

#include "engine/core/engine.h"

namespace engine {

void TimelinePlayer::onEnable() {
    if (playOnEnable) Play();
}

void TimelinePlayer::Play() {
    playing_ = true;
    applyActivations();
}

void TimelinePlayer::Pause() {
    playing_ = false;
}

void TimelinePlayer::Stop() {
    playing_ = false;
    setTime(0);
}

void TimelinePlayer::setTime(double t) {
    time_ = t < 0 ? 0 : t;
    jumped_ = true;
    applyActivations();
}

void TimelinePlayer::onUpdate() {
    if (!playing_) return;
    const double from = time_;
    double to = time_ + gameTime().frameDelta;
    const bool ended = to >= duration;
    if (ended && wrap != TimelineWrap::Loop) to = duration;
    time_ = to;
    jumped_ = false;
    passSignals(from, to);
    // A jump has already set the time and applied the activations; going on would wrap or stop
    // from the old position.
    if (jumped_ || !alive()) return;
    if (ended) {
        if (wrap == TimelineWrap::Loop) {
            time_ = to - duration;
            // With duration 12, a step from 11.9 to 12.2 wraps to 0.2. The start just below zero
            // lets a signal at time 0 count as passed.
            passSignals(-1e-9, time_);
        } else if (wrap == TimelineWrap::None) {
            playing_ = false;
        }
    }
    applyActivations();
}

void TimelinePlayer::passSignals(double from, double to) {
    for (std::size_t i = 0; i < signals.size(); ++i) {
        const double t = signals[i].time;
        if (t <= from || t > to) continue;
        jumped_ = false;
        signals[i].calls.invoke();
        // Stop counts as a jump because it goes through setTime; Pause does not, so later signals
        // of this pass still fire.
        if (jumped_ || !alive() || !gameObject().activeInHierarchy()) return;
    }
}

void TimelinePlayer::applyActivations() {
    for (const auto& a : activations)
        if (GameObject* o = a.target.get()) o->setActive(time_ >= a.start && time_ < a.end);
}

} // namespace engine
