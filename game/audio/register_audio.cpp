#include "game/audio/register_audio.h"

#include "engine/content/codecs.h"
#include "engine/content/registry.h"
#include "game/audio/audio_manager.h"

#include <utility>

namespace game {
namespace {

template <class Id, std::size_t N, std::size_t... I>
void identifiers(engine::TypeRegistry& registry, const char* name, const std::array<const char*, N>& names,
                 std::index_sequence<I...>) {
    registry.enumeration<Id>(name, {{names[I], static_cast<Id>(I)}...});
}

} // namespace

void registerAudio(engine::TypeRegistry& registry) {
    identifiers<ClipId>(registry, "ClipId", ClipIdNames, std::make_index_sequence<ClipIdCount>());
    identifiers<MusicId>(registry, "MusicId", MusicIdNames, std::make_index_sequence<MusicIdCount>());
    registry.component<AudioManager>("AudioManager")
        .field("playMusicOnAwake", &AudioManager::playMusicOnAwake);
}

} // namespace game
