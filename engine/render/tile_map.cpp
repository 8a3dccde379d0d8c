/*
 * Lays out one sprite child per filled cell when the component is created. The queries read the
 * rows afresh on each call, so a later edit to the rows changes their answers but not the children
 * already made.
 */
#include "engine/render/tile_map.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

int TileMap::width() const {
    std::size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    return static_cast<int>(w);
}

bool TileMap::filled(int column, int row) const {
    if (row < 0 || row >= height() || column < 0) return false;
    const std::string& r = rows[static_cast<std::size_t>(row)];
    // Rows may differ in length, so the column is checked against its own row, not against
    // width().
    return column < static_cast<int>(r.size()) && !empty(r[static_cast<std::size_t>(column)]);
}

void TileMap::onCreate() {
    for (int row = 0; row < height(); ++row)
        for (int col = 0; col < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++col) {
            const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            auto tile = tiles.find(std::string(1, c));
            // A character without an entry in tiles gets no child, though filled() still reports
            // its cell.
            if (empty(c) || tile == tiles.end()) continue;
            GameObject& cell = engine().createObject(std::string(1, c), &gameObject());
            cell.transform().setLocalPosition(Vec3(cellCentre(col, row), 0));
            auto& sprite = cell.addComponent<SpriteRenderer>();
            sprite.sprite = tile->second;
            sprite.sortingLayer = sortingLayer;
            sprite.sortingOrder = sortingOrder;
        }
}

} // namespace engine
