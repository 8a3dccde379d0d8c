/*
 * Fades a frame in two steps that share a mask of spared world pixels. prepare() traces each UI
 * rectangle back to the world pixels behind it, marks those and darkens the rest. Once the world
 * is scaled and the UI drawn, finish() follows the marked pixels forward and darkens the window
 * pixels they became. It works from the spans, sizes and keep that prepare() stored, so it must
 * follow a prepare() that returned true, on a window of the same size.
 */
#include "engine/render/world_fade.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <climits>
#include <cstring>

namespace engine {

void darkenBytes(std::uint8_t* bytes, std::size_t count, std::uint8_t keep) {
    // x / 255 == (x * 0x8081) >> 23 for every x up to 255 * 255: a multiply keeping the high sixteen bits
    // and a shift, which the compiler turns into a vector loop.
    const std::uint16_t k = keep;
    for (std::size_t i = 0; i < count; ++i) {
        // The product is at most 255 * 255 = 65025, so it fits sixteen bits. For byte 200 and keep
        // 128: 25600, then 12850 after the first shift and 100 after the second, as 25600 / 255
        // rounded down.
        const std::uint16_t x = std::uint16_t(bytes[i] * k);
        bytes[i] = std::uint8_t(std::uint16_t((std::uint32_t(x) * 0x8081u) >> 16) >> 7);
    }
}

// Turns the map from destination to source around, giving the window range of each source pixel.
// With sources 0, 0, 1, 1 placed at -1 and limit 3, source 0 gets [0, 1) and source 1 gets [1, 3).
void WorldFade::spans(std::vector<Span>& out, const std::vector<int>& sources, int from, int at, int limit) {
    out.assign(std::size_t(from), {INT_MAX, INT_MIN});
    for (int i = 0; i < int(sources.size()); ++i) {
        const int x = at + i;
        if (x < 0 || x >= limit) continue;
        Span& s = out[std::size_t(sources[std::size_t(i)])];
        s.first = std::min(s.first, x);
        s.end = std::max(s.end, x + 1);
    }
    // A source with no pixel inside the window still holds the starting extremes; it becomes the
    // empty span that finish() skips.
    for (Span& s : out)
        if (s.first > s.end) s = {};
}

void WorldFade::reserve(int w, int h, int toW, int toH) {
    spared_.reserve(std::size_t(w) * std::size_t(h));
    columns_.reserve(std::size_t(w));
    rows_.reserve(std::size_t(h));
    columnSources_.reserve(toW);
    rowSources_.reserve(toH);
}

bool WorldFade::prepare(std::uint8_t* world, int pitch, int w, int h, IntRect to, int windowW, int windowH,
                        const std::vector<IntRect>& touched, std::uint8_t keep) {
    // The stretch must cover the window, so that every window pixel comes from a world pixel.
    if (to.x > 0 || to.y > 0 || to.x + to.w < windowW || to.y + to.h < windowH) return false;
    const std::vector<int>& columnSources = columnSources_.sources(w, to.w);
    const std::vector<int>& rowSources = rowSources_.sources(h, to.h);
    // The source list is empty when SDL fails, so the sizes are compared before the mask or the
    // world is touched.
    if (int(columnSources.size()) != to.w || int(rowSources.size()) != to.h) return false;
    spans(columns_, columnSources, w, to.x, windowW);
    spans(rows_, rowSources, h, to.y, windowH);
    w_ = w;
    h_ = h;
    keep_ = keep;
    spared_.assign(std::size_t(w) * std::size_t(h), 0);
    touched_ = 0;
    for (const IntRect& t : touched) {
        const int x0 = std::max(t.x, 0), x1 = std::min(t.x + t.w, windowW);
        const int y0 = std::max(t.y, 0), y1 = std::min(t.y + t.h, windowH);
        if (x0 >= x1 || y0 >= y1) continue;
        ++touched_;
        // x1 and y1 are exclusive, hence the - 1. With 4 world columns stretched to 16 at 0, a
        // rectangle over window columns 5 to 8 marks world columns 1 and 2. Both are spared whole,
        // even where the rectangle covers only part of them.
        const int c0 = columnSources[std::size_t(x0 - to.x)], c1 = columnSources[std::size_t(x1 - 1 - to.x)];
        const int r0 = rowSources[std::size_t(y0 - to.y)], r1 = rowSources[std::size_t(y1 - 1 - to.y)];
        for (int r = r0; r <= r1; ++r)
            std::fill_n(spared_.begin() + std::ptrdiff_t(r) * w + c0, c1 - c0 + 1, std::uint8_t(1));
    }
    for (int r = 0; r < h; ++r) {
        const std::uint8_t* mark = spared_.data() + std::ptrdiff_t(r) * w;
        std::uint8_t* row = world + std::ptrdiff_t(r) * pitch;
        if (!std::memchr(mark, 1, std::size_t(w))) {
            darkenBytes(row, std::size_t(w) * 4, keep);
            continue;
        }
        // Walks runs of equal marks, so each unmarked stretch is darkened in one call.
        for (int c = 0; c < w;) {
            int end = c;
            while (end < w && mark[end] == mark[c])
                ++end;
            if (!mark[c]) darkenBytes(row + std::ptrdiff_t(c) * 4, std::size_t(end - c) * 4, keep);
            c = end;
        }
    }
    return true;
}

void WorldFade::finish(SDL_Surface* window) const {
    if (touched_ == 0) return;
    if (!window || SDL_LockSurface(window) != 0) return;
    const int bpp = window->format->BytesPerPixel;
    for (int r = 0; r < h_; ++r) {
        const Span rows = rows_[std::size_t(r)];
        const std::uint8_t* mark = spared_.data() + std::ptrdiff_t(r) * w_;
        if (rows.first >= rows.end || !std::memchr(mark, 1, std::size_t(w_))) continue;
        for (int c = 0; c < w_;) {
            int end = c;
            while (end < w_ && mark[end] == mark[c])
                ++end;
            if (mark[c]) {
                // The run's window columns, past any that fall outside the window.
                int x0 = INT_MAX, x1 = INT_MIN;
                // Joins the spans of the run into one range. Each window pixel comes from one
                // world pixel, so none is darkened twice.
                for (int k = c; k < end; ++k)
                    if (const Span s = columns_[std::size_t(k)]; s.first < s.end) {
                        x0 = std::min(x0, s.first);
                        x1 = std::max(x1, s.end);
                    }
                // A run wholly outside the window leaves x0 above x1, and the test stops it before
                // a negative length is computed.
                for (int y = rows.first; y < rows.end && x0 < x1; ++y)
                    darkenBytes(static_cast<std::uint8_t*>(window->pixels) +
                                    std::ptrdiff_t(y) * window->pitch + std::ptrdiff_t(x0) * bpp,
                                std::size_t(x1 - x0) * std::size_t(bpp), keep_);
            }
            c = end;
        }
    }
    SDL_UnlockSurface(window);
}

} // namespace engine
