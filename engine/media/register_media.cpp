/*
 * Describes the timeline and video types to the type registry, pairing string names with member
 * pointers so that fields can be set and methods called by name. Playback state such as the
 * current time is not listed, and neither are setTime and the playing queries, so none of them is
 * bound here.
 */
#include "engine/media/register_media.h"

#include "engine/media/timeline_player.h"
#include "engine/media/video_player.h"
#include "engine/render/render_codecs.h"
#include "engine/ui/graphic.h"

namespace engine {

void registerMedia(TypeRegistry& r) {
    r.enumeration<TimelineWrap>(
        "TimelineWrap",
        {{"Hold", TimelineWrap::Hold}, {"Loop", TimelineWrap::Loop}, {"None", TimelineWrap::None}});
    r.record<ActivationClip>("ActivationClip")
        .field("target", &ActivationClip::target)
        .field("start", &ActivationClip::start)
        .field("end", &ActivationClip::end);
    r.record<TimelineSignal>("TimelineSignal")
        .field("time", &TimelineSignal::time)
        .field("calls", &TimelineSignal::calls);
    // The enumeration and the two records above are the types that this component's wrap,
    // activations and signals fields are built from.
    r.component<TimelinePlayer>("TimelinePlayer")
        .field("duration", &TimelinePlayer::duration)
        .field("playOnEnable", &TimelinePlayer::playOnEnable)
        .field("wrap", &TimelinePlayer::wrap)
        .field("activations", &TimelinePlayer::activations)
        .field("signals", &TimelinePlayer::signals)
        .method("Play", &TimelinePlayer::Play)
        .method("Pause", &TimelinePlayer::Pause)
        .method("Stop", &TimelinePlayer::Stop);
    r.component<VideoPlayer>("VideoPlayer")
        .field("frames", &VideoPlayer::frames)
        .field("frameRate", &VideoPlayer::frameRate)
        .field("loop", &VideoPlayer::loop)
        .field("playOnEnable", &VideoPlayer::playOnEnable)
        .field("target", &VideoPlayer::target)
        .method("Play", &VideoPlayer::Play)
        .method("Pause", &VideoPlayer::Pause)
        .method("Stop", &VideoPlayer::Stop);
}

} // namespace engine
