/*
 * Binds SoundEmitter's members to the names scene data uses for them; changing one of these
 * strings breaks the scenes that already contain it.
 */
#include "engine/audio/register_audio.h"

#include "engine/audio/sound_emitter.h"
#include "engine/content/codecs.h"
#include "engine/content/registry.h"

namespace engine {

void registerAudio(TypeRegistry& registry) {
    registry.component<SoundEmitter>("SoundEmitter")
        .field("sound", &SoundEmitter::sound)
        .field("volume", &SoundEmitter::volume)
        .field("loop", &SoundEmitter::loop)
        .field("playOnEnable", &SoundEmitter::playOnEnable)
        .method("Play", &SoundEmitter::play)
        .method("Stop", &SoundEmitter::stop);
}

} // namespace engine
