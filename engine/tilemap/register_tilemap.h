/*
 * Declares the function that registers TileMap's fields and checks with a TypeRegistry.
 */
#pragma once
namespace engine {
class TypeRegistry;
void registerTileMap(TypeRegistry& registry);
} // namespace engine
