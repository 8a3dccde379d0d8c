#pragma once
// The world buffer scaled into the window's own pixels by the game, each window pixel taken from the
// world pixel that SDL's nearest-neighbour stretch takes, so the picture is SDL's to the bit.
//
// The buffer's edges lie just outside the view, so its copy always sticks out of the window. SDL's
// software renderer then scales the whole copy into a new surface larger than the window and copies the
// part inside: a 3.7 MB block taken and freed, a stretch and a copy on every frame, where this is one
// pass over the window's pixels.
#include "engine/render/texture.h"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

// The source pixel each destination pixel of a nearest-neighbour stretch of `from` pixels over `to`
// reads, asked of SDL's own stretch so that it is the renderer's answer. Empty if SDL cannot say.
std::vector<int> stretchSources(int from, int to);

// stretchSources for one pair of sizes at a time, worked out again only when they change.
class StretchMap {
  public:
    const std::vector<int>& sources(int from, int to);
    void reserve(int to) { sources_.reserve(std::size_t(to)); }

  private:
    std::vector<int> sources_;
    int from_ = 0, to_ = 0;
};

class WorldStretch {
  public:
    // world: w x h pixels of 4 bytes (pitch bytes a row) in the window's format, scaled to cover `to`.
    // Writes the window pixels inside `to`; false, with nothing written, when the window's pixels are
    // not 4 bytes or SDL cannot say where its stretch puts them.
    bool copy(const std::uint8_t* world, int pitch, int w, int h, IntRect to, SDL_Surface* window);
    void reserve(int toW, int toH) {
        columns_.reserve(toW);
        rows_.reserve(toH);
        runs_.reserve(std::size_t(toW));
    }

  private:
    struct Run {
        int source, count;
    };
    StretchMap columns_, rows_;
    std::vector<Run> runs_; // this frame's visible columns
};

} // namespace engine
