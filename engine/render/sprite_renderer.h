#pragma once
// Draws a sprite at its object's position, rotation and scale. Lower sorting layers draw first, then
// lower orders; ties go to the farther object (greater z), then to the one enabled first.
#include "engine/render/roster.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Rostered<SpriteRenderer> {
  public:
    Sprite sprite;
    Color color;        // multiplies the sprite; alpha fades it
    bool flipX = false; // mirrored about the pivot
    bool flipY = false;
    bool visible = true;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

} // namespace engine
