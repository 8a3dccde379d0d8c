/*
 * Binds TileMap's fields to data keys of the same names, and attaches a check that reports every
 * bad key, unknown cell character and bad cell size through the load context rather than stopping
 * at the first.
 */
#include "engine/tilemap/register_tilemap.h"

#include "engine/render/render_codecs.h"
#include "engine/tilemap/tile_map.h"

namespace engine {

void registerTileMap(TypeRegistry& r) {
    r.component<TileMap>("TileMap")
        .field("rows", &TileMap::rows)
        .field("tiles", &TileMap::tiles)
        .field("solid", &TileMap::solid)
        .field("cellSize", &TileMap::cellSize)
        .field("sortingLayer", &TileMap::sortingLayer)
        .field("sortingOrder", &TileMap::sortingOrder)
        .check([](const TileMap& m, LoadContext& ctx) {
            // A longer key could never match, because cells are looked up as one-character
            // strings.
            for (const auto& [key, sprite] : m.tiles)
                if (key.size() != 1) ctx.error("tile keys are single characters, not '" + key + "'");
            // Rows may differ in length, since missing cells read as empty. The row number in the
            // message counts from 0 at the top.
            for (std::size_t row = 0; row < m.rows.size(); ++row)
                for (char c : m.rows[row])
                    if (!TileMap::empty(c) && !m.tiles.count(std::string(1, c)))
                        ctx.error("row " + std::to_string(row) + " uses '" + std::string(1, c) +
                                  "', which is not a tile");
            if (m.cellSize <= 0) ctx.error("cellSize must be above 0");
        });
}

} // namespace engine
