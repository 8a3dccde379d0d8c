#pragma once
// The engine's sound: the library of sounds, the mixer, and the SDL sound device it feeds. Without a
// device (none on the machine, or a headless run) the frame loop moves the sounds on by each frame's
// share of samples itself, so they still start, run and end on time; it mixes them only for a capture
// hook. The device is opened on a thread of its own, which can take a tenth of a second while SDL tries
// the sound servers: the first frame does not wait for it, and until it is open the frame loop moves
// the sounds on as without one.
#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"
#include "engine/core/system.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace engine {

class Engine;

struct AudioSettings {
    bool useDevice = true; // false for headless runs: no device is even tried
    float masterVolume = 1;
    int deviceBufferFrames = 1024;
};

class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(Engine& engine, AudioSettings settings = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    Mixer& mixer() { return mixer_; }
    SoundLibrary& library() { return library_; }
    bool hasDevice() const { return deviceOpen_; }
    // A sound of the library to play. Where a device is wanted the game does not wait for a sound still
    // to be made (it starts a frame or two late, as nobody can tell); a run without one waits, so that
    // what it mixes never depends on how fast another thread was.
    SoundSoon soundToPlay(std::string_view name);
    // Returns once the device is open or known to be missing (said in the log).
    void waitForDevice();

    void advance() override;

  private:
    void openDevice(int bufferFrames); // on the opening thread
    void settleOpening();              // joins it and reports a missing device

    Engine& engine_;
    bool realTime_ = false; // a device is wanted
    Mixer mixer_;
    SoundLibrary library_;
    std::thread opening_;
    std::atomic<bool> openingDone_ = false;
    std::atomic<bool> deviceOpen_ = false;
    std::string whyNoDevice_;
    std::uint32_t device_ = 0;
    double owedSamples_ = 0; // without a device: samples of elapsed time not mixed yet
};

} // namespace engine
