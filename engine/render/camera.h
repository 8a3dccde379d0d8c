#pragma once
// An orthographic camera looking down -z at the xy plane. Screen points are in pixels of the reference
// resolution with the origin at the lower-left corner and y up; their z is the distance from the camera.
#include "engine/core/math.h"
#include "engine/render/roster.h"

namespace engine {

class Camera : public Rostered<Camera> {
  public:
    float orthographicSize = 5; // half the view's height, in world units
    Color backgroundColor{0.08f, 0.08f, 0.12f, 1};

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    float aspect() const { return float(pixelWidth_) / float(pixelHeight_); }
    // Screen pixels per world unit.
    float pixelsPerUnit() const { return float(pixelHeight_) / (2 * orthographicSize); }
    // The renderer keeps this at its reference resolution.
    void setPixelSize(int width, int height);

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec2 viewMin() const; // world corners of the view
    Vec2 viewMax() const;

    // The camera that draws: the first enabled one on an active object, or null.
    static Camera* main(const Engine& engine);
    static Camera* main(); // in the current engine

  private:
    int pixelWidth_ = 1280;
    int pixelHeight_ = 720;
};

} // namespace engine
