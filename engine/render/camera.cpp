/*
 * Converts between world and screen points, one the inverse of the other, and picks the camera in
 * use; the view corners are the screen's corners converted back.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace engine {

void Camera::setPixelSize(int width, int height) {
    // Keeps both sizes positive, since the aspect and the conversions divide by them.
    if (width > 0 && height > 0) {
        pixelWidth_ = width;
        pixelHeight_ = height;
    }
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 eye = transform().position();
    const float ppu = pixelsPerUnit();
    // With size 5 at 1280x720 a unit is 72 pixels, so one unit right of the eye gives x = 712.
    return {(world.x - eye.x) * ppu + pixelWidth_ * 0.5f, (world.y - eye.y) * ppu + pixelHeight_ * 0.5f,
            world.z - eye.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = transform().position();
    const float ppu = pixelsPerUnit();
    return {eye.x + (screen.x - pixelWidth_ * 0.5f) / ppu, eye.y + (screen.y - pixelHeight_ * 0.5f) / ppu,
            eye.z + screen.z};
}

Vec2 Camera::viewMin() const {
    return Vec2(screenToWorldPoint({0, 0, 0}));
}
Vec2 Camera::viewMax() const {
    return Vec2(screenToWorldPoint({float(pixelWidth_), float(pixelHeight_), 0}));
}

Camera* Camera::main(const Engine& engine) {
    auto cams = Roster<Camera>::of(engine);
    return cams.empty() ? nullptr : cams.front();
}

Camera* Camera::main() {
    return Engine::exists() ? main(Engine::current()) : nullptr;
}

} // namespace engine
