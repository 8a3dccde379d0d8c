#pragma once
// Plays a clip of frames on a UI image: an image sequence from art files, at a frame rate. Pausing
// holds the current frame; stopping goes back to the first.
#include "engine/core/component.h"
#include "engine/render/sprite.h"

#include <vector>

namespace engine {

class Image;

class VideoPlayer : public Component {
  public:
    std::vector<Sprite> frames;
    float frameRate = 12;
    bool loop = false; // otherwise the last frame stays once reached
    bool playOnEnable = false;
    Ref<Image> target; // this object's image when not set

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    void Stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    int frame() const;

  private:
    void show();
    double time_ = 0;
    bool playing_ = false;
};

} // namespace engine
