/*
 * Sets a timeline's looping flag from whether this object has children at the moment of the call.
 * Nothing here watches the children, so a later change takes effect only through another call.
 */
#include "game/waves/wave_proxy.h"

#include "engine/core/log.h"

namespace game {

void WaveProxy::HasChildrem(LoopHolder* timeline) {
    if (timeline) timeline->SetisLooping(!gameObject().children().empty());
}

void WaveProxy::HasChildrem(engine::GameObject* timelineObject) {
    LoopHolder* timeline = timelineObject ? timelineObject->getComponent<LoopHolder>() : nullptr;
    if (!timeline) {
        engine::log::error("WaveProxy.HasChildrem: '" +
                           (timelineObject ? timelineObject->name : std::string()) +
                           "' has no timeline controller");
        return;
    }
    HasChildrem(timeline);
}

} // namespace game
