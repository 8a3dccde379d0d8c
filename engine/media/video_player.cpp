/*
 * Turns elapsed game time into a frame index and puts that frame's sprite on the target image.
 * Play and Pause only switch the clock, while enabling, updating and stopping refresh the image
 * through show().
 */
#include "engine/media/video_player.h"

#include "engine/core/engine.h"
#include "engine/ui/graphic.h"

#include <cmath>

namespace engine {

void VideoPlayer::onCreate() {
    if (!target) target = gameObject().getComponent<Image>();
}

void VideoPlayer::onEnable() {
    if (playOnEnable) Play();
    show();
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
    show();
}

int VideoPlayer::frame() const {
    if (frames.empty() || frameRate <= 0) return -1;
    const int n = static_cast<int>(frames.size());
    // The small addition keeps a product just under a whole number from showing the previous
    // frame. At 12 frames a second, 0.5 s gives 6; with 5 frames that is frame 1 when looping,
    // else frame 4.
    const int f = static_cast<int>(std::floor(time_ * frameRate + 1e-6));
    return loop ? f % n : std::min(f, n - 1);
}

void VideoPlayer::onUpdate() {
    if (!playing_) return;
    time_ += gameTime().frameDelta;
    show();
}

void VideoPlayer::show() {
    const int f = frame();
    if (Image* img = target.get(); img && f >= 0) img->sprite = frames[static_cast<std::size_t>(f)];
}

} // namespace engine
