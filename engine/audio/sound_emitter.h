#pragma once
// A component that plays one sound of the library, with its own volume and looping.
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace engine {

class AudioSystem;

class SoundEmitter : public Component {
  public:
    std::string sound; // a library name: "sfx/Hit", "music/Naru"
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false; // ambient sounds that run while their object is active

    // A sound that loops restarts; one that does not plays again over itself.
    void play();
    void stop();
    bool isPlaying() const;
    // Changes the volume of what is playing too.
    void setVolume(float value);

    void onEnable() override {
        if (playOnEnable) play();
    }
    void onDisable() override { stop(); }

  private:
    AudioSystem* audio() const;

    std::vector<VoiceId> voices_;
    bool reported_ = false;
};

} // namespace engine
