#pragma once
namespace engine {
class TypeRegistry;
// The timeline and video players as scene data may name them.
void registerMedia(TypeRegistry& registry);
} // namespace engine
