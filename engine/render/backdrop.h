#pragma once
// A background layer that always covers the view: its sprite repeats left to right across the whole
// view, it moves with the camera by `parallax` (0 stays in the world like any sprite, 1 stays on the
// screen), and the view below its lowest row and above its top row is filled with `below` and `above`.
// With those fills matching the art's edge rows, no camera height and no zoom shows past the picture.
//
//   {"type": "Backdrop", "sprite": "tutorial/bg/day_hills", "parallax": [0.5, 0.3],
//    "origin": [10, 3.625], "below": "#2f6b3c", "left": 0, "right": 80, "sortingOrder": -80}
#include "engine/render/roster.h"
#include "engine/render/sprite.h"

#include <vector>

namespace engine {

// A world-space rectangle, min and max corners.
struct WorldRect {
    Vec2 min, max;
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    friend bool operator==(const WorldRect&, const WorldRect&) = default;
};

class Backdrop : public Rostered<Backdrop> {
  public:
    Sprite sprite;
    Color color;             // multiplies the sprite and the fills
    Vec2 parallax{0, 0};     // the share of the camera's motion the layer follows, per axis
    Vec2 origin{0, 0};       // the camera position at which the layer stands at its own position
    Color below{0, 0, 0, 0}; // under the picture; transparent: nothing
    Color above{0, 0, 0, 0}; // over the picture
    float left = -1e9f;      // the world columns the layer covers (a room's span, say)
    float right = 1e9f;
    int sortingLayer = 0;
    int sortingOrder = 0;

    struct Piece {
        WorldRect area; // where in the world
        IntRect region; // of the sprite's texture; empty for a fill
        Color fill;     // for a fill
    };
    // What to draw for a view (its world corners) seen from a camera at that position.
    std::vector<Piece> layout(Vec2 viewMin, Vec2 viewMax, Vec2 camera) const;
};

} // namespace engine
