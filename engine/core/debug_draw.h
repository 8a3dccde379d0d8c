#pragma once
// World-space lines that systems (physics, camera zones, rooms) hand to the renderer's debug overlay.
// Filled only while the overlay is on; the renderer draws and clears them every frame.
#include "engine/core/math.h"
#include "engine/core/system.h"

#include <vector>

namespace engine {

struct DebugLine {
    Vec2 a, b;
    Color color;
};

class DebugDraw : public EngineSystem {
  public:
    bool enabled = false;

    void line(Vec2 a, Vec2 b, Color c) {
        if (enabled) lines_.push_back({a, b, c});
    }
    void polygon(const std::vector<Vec2>& points, Color c) {
        if (!enabled || points.size() < 2) return;
        for (std::size_t i = 0; i < points.size(); ++i)
            line(points[i], points[(i + 1) % points.size()], c);
    }
    void rect(Vec2 min, Vec2 max, Color c) { polygon({min, {max.x, min.y}, max, {min.x, max.y}}, c); }

    const std::vector<DebugLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

  private:
    std::vector<DebugLine> lines_;
};

} // namespace engine
