// The view size: the camera's orthographic size (half the view's height), set at once or over time.
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/camera/camera_follow.h"

#include <algorithm>

namespace game {

void CameraFollow::SetSize(float _size) {
    StopSetSize();
    if (!cam) cam = gameObject().getComponent<engine::Camera>();
    if (engine::Camera* c = cam.get()) c->orthographicSize = _size;
}

void CameraFollow::SetSizeInSeconds(float _targetSize, float _seconds, bool _smooth) {
    StopSetSize();
    if (!cam) cam = gameObject().getComponent<engine::Camera>();
    size_cr = startRoutine(SizeOverTime(_targetSize, _seconds, _smooth));
}

void CameraFollow::StopSetSize() {
    size_cr.stop();
}

// Linear from the size at the start; smooth moves from wherever the size is each frame, so it slows down
// towards the end. Runs on scaled time: a time scale of 0 freezes it.
engine::Routine CameraFollow::SizeOverTime(float _targetSize, float _seconds, bool _smooth) {
    // No duration: nothing to spread, the size is set at the end of this frame.
    if (_seconds <= 0) {
        co_await engine::endOfFrame();
        if (engine::Camera* c = cam.get()) c->orthographicSize = _targetSize;
        co_return;
    }
    const double start = engine::gameTime().time;
    float p = 0;
    const float origin = cam ? cam->orthographicSize : _targetSize;
    while (p <= 1) {
        engine::Camera* c = cam.get();
        if (!c) co_return;
        const float from = _smooth ? c->orthographicSize : origin;
        c->orthographicSize = from + (_targetSize - from) * std::clamp(p, 0.f, 1.f);
        p = static_cast<float>((engine::gameTime().time - start) / _seconds);
        co_await engine::endOfFrame();
    }
    if (engine::Camera* c = cam.get()) c->orthographicSize = _targetSize;
}

} // namespace game
