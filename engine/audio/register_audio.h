#pragma once
namespace engine {
class TypeRegistry;

// The sound emitter as scene data names it: {"SoundEmitter": {"sound": "sfx/Hit", "volume": 0.8,
// "loop": false}}, with the operations Play and Stop for authored calls.
void registerAudio(TypeRegistry& registry);
} // namespace engine
