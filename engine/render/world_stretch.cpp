/*
 * Scales the world buffer into the window with the same choice of pixels as SDL's own scaled blit.
 * stretchSources() learns that choice from SDL, StretchMap keeps the latest answer, and copy()
 * combines one map for columns with one for rows. WorldFade reads its positions from the same kind
 * of map, so its marks line up with what is drawn here.
 */
#include "engine/render/world_stretch.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstring>

namespace engine {

std::vector<int> stretchSources(int from, int to) {
    std::vector<int> out;
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, from, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, to, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (src && dst) {
        auto* in = static_cast<std::uint32_t*>(src->pixels);
        // Each source pixel holds its own index, so the stretched strip reads as a list of
        // sources: 2 pixels stretched to 4 give 0, 0, 1, 1.
        for (int i = 0; i < from; ++i)
            in[i] = std::uint32_t(i);
        // Small indices have a zero alpha byte, so blending would lose them; the blit must copy
        // the values unchanged.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(src, nullptr, dst, nullptr) == 0) {
            const auto* read = static_cast<const std::uint32_t*>(dst->pixels);
            out.assign(read, read + to);
        }
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return out;
}

const std::vector<int>& StretchMap::sources(int from, int to) {
    // Only the latest pair of lengths is kept, and other lengths overwrite the list behind the
    // returned reference. Columns and rows therefore need a map each.
    if (from != from_ || to != to_) {
        sources_ = stretchSources(from, to);
        from_ = from;
        to_ = to;
    }
    return sources_;
}

bool WorldStretch::copy(const std::uint8_t* world, int pitch, int w, int h, IntRect to, SDL_Surface* window) {
    if (!window || window->format->BytesPerPixel != 4) return false;
    const std::vector<int>& columns = columns_.sources(w, to.w);
    const std::vector<int>& rows = rows_.sources(h, to.h);
    if (int(columns.size()) != to.w || int(rows.size()) != to.h) return false;
    const int x0 = std::max(to.x, 0), x1 = std::min(to.x + to.w, window->w);
    const int y0 = std::max(to.y, 0), y1 = std::min(to.y + to.h, window->h);
    // Nothing of the stretch is visible, which counts as done.
    if (x0 >= x1 || y0 >= y1) return true;
    if (SDL_LockSurface(window) != 0) return false;
    // Runs of window columns that read one world column: a row is a few hundred fills, not a pixel each.
    runs_.clear();
    for (int x = x0; x < x1; ++x) {
        const int source = columns[std::size_t(x - to.x)];
        // Columns reading 0, 0, 0, 1, 1 become the runs {0, 3} and {1, 2}.
        if (runs_.empty() || runs_.back().source != source)
            runs_.push_back({source, 1});
        else
            ++runs_.back().count;
    }
    const std::size_t rowBytes = std::size_t(x1 - x0) * 4;
    const std::uint8_t* previous = nullptr;
    // No source row is -1, so the first row is always filled from the world and previous is set
    // before it is read.
    int previousSource = -1;
    for (int y = y0; y < y1; ++y) {
        auto* out = static_cast<std::uint8_t*>(window->pixels) + std::ptrdiff_t(y) * window->pitch +
                    std::ptrdiff_t(x0) * 4;
        const int source = rows[std::size_t(y - to.y)];
        if (source == previousSource) {
            std::memcpy(out, previous, rowBytes); // the scale repeats rows: the one above is this one
        } else {
            const auto* in = reinterpret_cast<const std::uint32_t*>(world + std::ptrdiff_t(source) * pitch);
            auto* pixel = reinterpret_cast<std::uint32_t*>(out);
            for (const Run& run : runs_)
                pixel = std::fill_n(pixel, run.count, in[run.source]);
            previousSource = source;
        }
        previous = out;
    }
    SDL_UnlockSurface(window);
    return true;
}

} // namespace engine
