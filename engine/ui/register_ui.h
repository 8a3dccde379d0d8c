#pragma once
namespace engine {
class TypeRegistry;
// Canvases, rects, images, labels, buttons and pointer areas as scene data may name them. Button and
// pointer-area events take authored calls: "onClick": [{"object": ..., "component": ..., "method": ...}].
void registerUi(TypeRegistry& registry);
} // namespace engine
