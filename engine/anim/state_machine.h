#pragma once
// Runs one animation controller: the current state and its clip time, latched triggers, transitions
// and the frame events passed on the way.
#include "engine/anim/controller.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {

class AnimStateMachine {
  public:
    using EventSink = std::function<void(const AnimEvent&)>;

    // Starts in the entry state; a swap keeps the state of the same name (and its time) when the new
    // controller has one, so an override swap mid-animation does not restart it.
    void setController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controller() const { return controller_.get(); }
    void reset(); // back to the entry state, triggers cleared

    void setTrigger(int id) { triggers_.insert(id); }
    void resetTrigger(int id) { triggers_.erase(id); }
    bool triggerSet(int id) const { return triggers_.count(id) > 0; }

    // Plays a state from its start; unknown names are ignored (false).
    bool play(const std::string& state);

    // Advances the clip by dt seconds and takes at most one transition.
    void update(float dt, const EventSink& onEvent);

    const AnimState* state() const;
    const AnimClip* clip() const;
    const std::string& stateName() const;
    const std::string& stateTag() const;
    float stateLength() const;    // seconds of the current clip at the state's speed
    float normalizedTime() const; // 1 = played once through
    // The sprite frame to show now (an index into clip()->frames), or -1 without a clip.
    int frameIndex() const;

  private:
    bool tryTransitions(const std::vector<AnimTransition>& list, bool fromAnyState);
    void enter(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::set<int> triggers_;
    int state_ = -1;
    float time_ = 0;
};

} // namespace engine
