#pragma once
namespace engine {
class TypeRegistry;
// Cameras, sprites, lights, fades and particles as scene data may name them. Sprite fields are art
// names ("tiles/ground/top") looked up in the ArtLibrary that the Content provides.
void registerRender(TypeRegistry& registry);
} // namespace engine
