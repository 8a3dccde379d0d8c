#include "engine/render/backdrop.h"

#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Backdrop::Piece> Backdrop::layout(Vec2 viewMin, Vec2 viewMax, Vec2 camera) const {
    std::vector<Piece> out;
    const float x0 = std::max(viewMin.x, left), x1 = std::min(viewMax.x, right);
    if (!sprite || x1 <= x0 || viewMax.y <= viewMin.y) return out;
    const Vec2 size = sprite.worldSize();
    const Vec2 at = Vec2(transform().position()) + parallax * (camera - origin);
    const float bottom = at.y - sprite.pivot.y * size.y, top = bottom + size.y;
    if (bottom > viewMin.y && below.a > 0)
        out.push_back({{{x0, viewMin.y}, {x1, std::min(bottom, viewMax.y)}}, {}, below});
    if (top < viewMax.y && above.a > 0)
        out.push_back({{{x0, std::max(top, viewMin.y)}, {x1, viewMax.y}}, {}, above});
    if (top <= viewMin.y || bottom >= viewMax.y) return out;

    // Whole repeats across the view, those at the layer's ends cut to its columns.
    const float step = size.x;
    float x = at.x - sprite.pivot.x * step;
    x += std::floor((x0 - x) / step) * step;
    const float ppu = sprite.pixelsPerUnit;
    const IntRect& r = sprite.rect;
    for (; x < x1; x += step) {
        // Cut by whole pixels short of the bound, so the covered columns have no sliver left bare.
        const int cut0 = int(std::max(0.0f, std::floor((left - x) * ppu)));
        const int cut1 = int(std::max(0.0f, std::floor((x + step - right) * ppu)));
        const int w = r.w - cut0 - cut1;
        if (w <= 0) continue;
        out.push_back({{{x + float(cut0) / ppu, bottom}, {x + step - float(cut1) / ppu, top}},
                       {r.x + cut0, r.y, w, r.h},
                       {}});
    }
    return out;
}

} // namespace engine
