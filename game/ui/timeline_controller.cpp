/*
 * Starts, pauses and loops a timeline through director, and moves its play position when LoopTrack
 * or LoopTrackPlus is called. Both read isLooping: while it is set they jump back to a loop point,
 * otherwise they let the track run on through StepPastSignal. Leaving the trigger clears the flag.
 */
#include "game/ui/timeline_controller.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

void TimelineController::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            const engine::TimelinePlayer* d = director.get();
            state["timelines"][gameObject().name] = {{"isLooping", isLooping},
                                                     {"timelineEnd", timelineEnd},
                                                     {"time", d ? d->time() : 0.0},
                                                     {"playing", d && d->playing()}};
        },
        this);
}

void TimelineController::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void TimelineController::onTriggerBegin(const engine::Contact&) {
    PlayTimeline();
    engine::log::message("Timeline");
}

void TimelineController::onTriggerEnd(const engine::Contact&) {
    // Playback isn't moved here; the section plays on until the next loop call finds the flag
    // cleared.
    isLooping = false;
}

void TimelineController::TimelineEnd() {
    timelineEnd = true;
    gameObject().setActive(false);
}

void TimelineController::PlayTimeline() {
    if (director) director->Play();
}

void TimelineController::PauseTimeline() {
    if (director) director->Pause();
}

void TimelineController::LoopTrack(float resetTime) {
    if (!director) return;
    if (isLooping)
        director->setTime(resetTime);
    else
        StepPastSignal();
}

void TimelineController::LoopTrackPlus(float resetTime) {
    if (!director) return;
    // resetTime counts only until the first release. With resetTime 10, that release leaves time
    // at 11; if looping is switched on again, the next call jumps to 11 whatever it is passed, and
    // each further release adds 1.
    if (!timeChange) time = resetTime;
    if (isLooping) {
        director->setTime(time);
        return;
    }
    timeChange = true;
    StepPastSignal();
    time += 1;
}

// Needs a director; both callers check it first.
void TimelineController::StepPastSignal() {
    director->setTime(director->time() + stepPastSignal);
    isLooping = false;
}

void TimelineController::EndScene(const std::string& scene) {
    engine().loadScene(scene);
}

void TimelineController::NextCutscene(engine::GameObject* nextDir) {
    if (nextDir) nextDir->setActive(true);
    gameObject().setActive(false);
    if (director) director->Stop();
}

} // namespace game
