#pragma once
// The base of self-animating scenery: it plays from creation (unless told not to) until stopped.
#include "engine/core/component.h"

namespace game {

class Environmental : public engine::Component {
  public:
    enum class UpdateMode { Update = 0, FixedUpdate = 1 };

    bool playOnAwake = true;
    UpdateMode updateMode = UpdateMode::Update;

    virtual void Play() = 0;
    void Stop() {
        isPlaying = false;
        stopAllRoutines();
    }

    void onCreate() override {
        if (playOnAwake) Play();
    }

  protected:
    bool isPlaying = false;
};

} // namespace game
