/*
 * Turns rows of text into child objects: a sprite object for each filled cell that has a tile, and
 * a box collider object for each merged rectangle of solid cells. Both are built in onCreate from
 * the fields as they stand then, so a later change to the rows or tiles does not by itself alter
 * the children. Reads go through cell(), which answers positions outside the text with a space, so
 * rows of unequal length need no special care.
 */
#include "engine/tilemap/tile_map.h"

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace engine {

int TileMap::width() const {
    std::size_t w = 0;
    for (const auto& r : rows)
        w = std::max(w, r.size());
    return static_cast<int>(w);
}

char TileMap::cell(int column, int row) const {
    if (row < 0 || row >= height() || column < 0) return ' ';
    const std::string& r = rows[static_cast<std::size_t>(row)];
    return column < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(column)] : ' ';
}

bool TileMap::isSolid(int column, int row) const {
    const char c = cell(column, row);
    return !empty(c) && (solid.empty() || solid.find(c) != std::string::npos);
}

// Sweeps downwards, keeping in `open` the rectangles that reach the previous row. A run with the
// same column and width as an open one extends it; open ones that are not continued are finished.
// With rows "##" and "###" the widths differ, so the result is {0,0,2,1} and {0,1,3,1}.
std::vector<TileRect> TileMap::solidRects() const {
    std::vector<TileRect> done, open;
    // The extra pass at row == height() finds no runs, which moves whatever is still open into
    // `done`.
    for (int row = 0; row <= height(); ++row) {
        std::vector<TileRect> runs;
        for (int col = 0; row < height() && col < width();) {
            if (!isSolid(col, row)) {
                ++col;
                continue;
            }
            int end = col;
            // Stops at the row's end at the latest, because cells past it read as a space and are
            // not solid.
            while (isSolid(end, row))
                ++end;
            runs.push_back({col, row, end - col, 1});
            col = end;
        }
        std::vector<TileRect> next;
        for (TileRect run : runs) {
            auto above = std::find_if(open.begin(), open.end(), [&](const TileRect& r) {
                return r.column == run.column && r.width == run.width;
            });
            if (above != open.end()) {
                run.row = above->row;
                run.height = above->height + 1;
                open.erase(above);
            }
            next.push_back(run);
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    // Rectangles finish in order of their last row, so they are sorted back by top row, then
    // column.
    std::sort(done.begin(), done.end(), [](const TileRect& a, const TileRect& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    return done;
}

void TileMap::onCreate() {
    buildSprites();
    buildColliders();
}

void TileMap::buildSprites() {
    for (int row = 0; row < height(); ++row)
        for (int col = 0; col < width(); ++col) {
            const char c = cell(col, row);
            auto tile = tiles.find(std::string(1, c));
            // isSolid does not look at `tiles`, so a cell skipped here can still get a collider.
            if (empty(c) || tile == tiles.end()) continue;
            GameObject& o = engine().createObject(std::string(1, c), &gameObject());
            o.setLayer(gameObject().layer());
            o.transform().setLocalPosition(Vec3(cellCentre(col, row), 0));
            auto& sprite = o.addComponent<SpriteRenderer>();
            sprite.sprite = tile->second;
            sprite.sortingLayer = sortingLayer;
            sprite.sortingOrder = sortingOrder;
        }
}

void TileMap::buildColliders() {
    for (const TileRect& r : solidRects()) {
        GameObject& o = engine().createObject("Collider", &gameObject());
        o.setLayer(gameObject().layer());
        const Vec2 first = cellCentre(r.column, r.row);
        // Half the distance from the first cell's centre to the last one's. A 3 x 2 rectangle with
        // cellSize 1 is offset by (1, -0.5); y is negative because rows go down.
        const Vec2 centre = first + Vec2((r.width - 1) * cellSize, -(r.height - 1) * cellSize) * 0.5f;
        o.transform().setLocalPosition(Vec3(centre, 0));
        o.addComponent<BoxCollider2D>().size = Vec2(r.width * cellSize, r.height * cellSize);
    }
}

} // namespace engine
