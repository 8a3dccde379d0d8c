#pragma once
// Level geometry written as text: rows of one-character cells, each character naming a tile sprite.
// The first row is the top one; ' ' and '.' are empty. The object's position is the top-left cell's
// centre. On creation the map lays out one sprite per filled cell and covers the solid cells with as
// few box colliders as it can (runs along a row, stacked while the rows below repeat them), on the
// map object's layer.
//
//   {"type": "TileMap", "cellSize": 1, "tiles": {"#": "tiles/ground/top", "=": "tiles/ground/fill"},
//    "solid": "#=", "rows": ["      ##", "########", "========"]}
#include "engine/core/component.h"
#include "engine/render/sprite.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct TileRect {
    int column = 0, row = 0, width = 0, height = 0;
    friend bool operator==(const TileRect&, const TileRect&) = default;
};

class TileMap : public Component {
  public:
    std::vector<std::string> rows;
    std::map<std::string, Sprite> tiles; // keys of one character
    std::string solid; // characters that collide; empty: every filled cell; none used: scenery only
    float cellSize = 1;
    int sortingLayer = 0;
    int sortingOrder = 0;

    void onCreate() override;

    int width() const;
    int height() const { return static_cast<int>(rows.size()); }
    char cell(int column, int row) const;
    bool isSolid(int column, int row) const;
    // Centre of a cell in the map object's local space.
    Vec2 cellCentre(int column, int row) const { return {column * cellSize, -row * cellSize}; }
    // The solid cells as rectangles: row runs merged downwards while identical.
    std::vector<TileRect> solidRects() const;
    static bool empty(char c) { return c == ' ' || c == '.'; }

  private:
    void buildSprites();
    void buildColliders();
};

} // namespace engine
