#pragma once
// A fade to black laid on the small world buffer before it is scaled to the window, instead of on
// every pixel of the finished window: a sixteenth of the pixels at the game's scale.
//
// Window pixels that the UI then draws on would blend the UI over an already darkened world, which
// rounds differently from darkening the finished frame. So the world pixels that land under a UI draw
// keep their colour, and the window pixels they scale to are darkened once the UI is on them. Either
// way every pixel ends as a black rectangle blended over the whole frame would leave it, bit for bit.
#include "engine/render/texture.h"
#include "engine/render/world_stretch.h"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

// Every byte times keep / 255, rounded down as SDL's blending of black over a pixel rounds.
void darkenBytes(std::uint8_t* bytes, std::size_t count, std::uint8_t keep);

class WorldFade {
  public:
    // world: the buffer's w x h pixels (4 bytes each, pitch bytes a row), which is then scaled to `to`
    // in a window of windowW x windowH pixels; touched: the window pixels the UI will draw on.
    // Darkens the world pixels that no UI draw lands on; false, with nothing changed, when the stretch
    // does not cover the window or SDL cannot say where it puts pixels.
    bool prepare(std::uint8_t* world, int pitch, int w, int h, IntRect to, int windowW, int windowH,
                 const std::vector<IntRect>& touched, std::uint8_t keep);
    // Makes room for a w x h world stretched to toW x toH pixels up front: a buffer taken in the middle
    // of a fade could split a large block that SDL takes and frees on every frame, and keep both.
    void reserve(int w, int h, int toW, int toH);
    // Darkens the window pixels that prepare() left as they were, once the UI has been drawn on them.
    void finish(SDL_Surface* window) const;

  private:
    // Where each source column (row) lands in the window: [first, end), clipped to it.
    struct Span {
        int first = 0, end = 0;
    };
    static void spans(std::vector<Span>& out, const std::vector<int>& sources, int from, int at, int limit);

    StretchMap columnSources_, rowSources_; // per destination pixel of the stretch
    std::vector<Span> columns_, rows_;
    std::vector<std::uint8_t> spared_; // per world pixel: 1 under the UI
    int touched_ = 0;                  // UI draws inside the window
    int w_ = 0, h_ = 0;
    std::uint8_t keep_ = 255;
};

} // namespace engine
