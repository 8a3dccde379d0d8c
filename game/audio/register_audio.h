#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The sound identifiers as data names them ("MaleJump", "Sigilo1") and the audio manager:
// {"AudioManager": {"playMusicOnAwake": true}}.
void registerAudio(engine::TypeRegistry& registry);
} // namespace game
