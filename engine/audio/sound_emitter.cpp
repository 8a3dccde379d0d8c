/*
 * Remembers the ids of the voices an emitter started in the engine's mixer, and uses them to stop,
 * query or change those voices later. The mixer may end a voice by itself, so an id here can be
 * stale; the mixer then finds no match and does nothing.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

AudioSystem* SoundEmitter::audio() const {
    return engine().system<AudioSystem>();
}

void SoundEmitter::play() {
    AudioSystem* a = audio();
    if (!a || !a->library().has(sound)) {
        if (!reported_)
            log::error("SoundEmitter on '" + gameObject().name + "': " +
                       (a ? "there is no sound named '" + sound + "'"
                          : std::string("the engine has no audio system")));
        // Never cleared, so an emitter that keeps trying to play logs a single line.
        reported_ = true;
        return;
    }
    if (loop) stop();
    // Forgets voices that have ended, or the list would grow with each repeated sound.
    std::erase_if(voices_, [&](VoiceId id) { return !a->mixer().playing(id); });
    if (VoiceId id = a->mixer().play(a->soundToPlay(sound), volume, loop)) voices_.push_back(id);
}

void SoundEmitter::stop() {
    if (AudioSystem* a = audio())
        for (VoiceId id : voices_)
            a->mixer().stop(id);
    voices_.clear();
}

bool SoundEmitter::isPlaying() const {
    AudioSystem* a = audio();
    return a &&
           std::any_of(voices_.begin(), voices_.end(), [&](VoiceId id) { return a->mixer().playing(id); });
}

void SoundEmitter::setVolume(float value) {
    volume = value;
    if (AudioSystem* a = audio())
        for (VoiceId id : voices_)
            a->mixer().setVolume(id, value);
}

} // namespace engine
