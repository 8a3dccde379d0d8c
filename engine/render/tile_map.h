#pragma once
// Level geometry written as text: rows of one-character cells, each character naming a tile sprite.
// The first row is the top one; ' ' and '.' are empty. The object's position is the top-left cell's
// centre. On creation the map lays out one sprite child per filled cell.
//
//   {"type": "TileMap", "cellSize": 1, "tiles": {"#": "tiles/ground/top", "=": "tiles/ground/fill"},
//    "rows": ["      ##", "########", "========"]}
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

class TileMap : public Component {
  public:
    std::vector<std::string> rows;
    std::map<std::string, Sprite> tiles; // keys of one character
    float cellSize = 1;
    int sortingLayer = 0;
    int sortingOrder = 0;

    void onCreate() override;

    int width() const;
    int height() const { return static_cast<int>(rows.size()); }
    bool filled(int column, int row) const;
    // Centre of a cell in the map object's local space.
    Vec2 cellCentre(int column, int row) const { return {column * cellSize, -row * cellSize}; }
    static bool empty(char c) { return c == ' ' || c == '.'; }
};

} // namespace engine
