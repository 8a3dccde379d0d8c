/*
 * Makes the sound identifiers readable by name and exposes one manager field to data; the item
 * lists are not registered, so onCreate builds them.
 */
#include "game/audio/register_audio.h"

#include "engine/content/codecs.h"
#include "engine/content/registry.h"
#include "game/audio/audio_manager.h"

namespace game {

void registerAudio(engine::TypeRegistry& registry) {
    registry.enumeration<ClipId>("ClipId", ClipIdNames);
    registry.enumeration<MusicId>("MusicId", MusicIdNames);
    registry.component<AudioManager>("AudioManager")
        .field("playMusicOnAwake", &AudioManager::playMusicOnAwake);
}

} // namespace game
