#pragma once
// Adds the playing sounds together. The game thread starts and stops voices; whoever produces the
// output (the sound device's thread, or the frame loop when there is no device) calls mix().
#include "engine/audio/sound.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

using VoiceId = std::uint64_t; // 0 is never a voice

class Mixer {
  public:
    explicit Mixer(std::size_t maxVoices = 32) : maxVoices_(maxVoices) {}

    // Starts a sound; when all voices are busy the oldest one that does not loop makes room.
    // Returns 0 (nothing plays) for an empty sound or when every voice loops.
    VoiceId play(std::shared_ptr<const Sound> sound, float volume = 1, bool loop = false);
    // The same for a sound still being made: the voice waits, silent and where it is, until it arrives,
    // then plays from its start. It counts as playing meanwhile; an empty sound ends it when it arrives.
    VoiceId play(SoundSoon sound, float volume = 1, bool loop = false);
    // Fades the voice out over the next mixed block, so it ends without a click.
    void stop(VoiceId id);
    void setVolume(VoiceId id, float volume);
    bool playing(VoiceId id) const;
    std::size_t voiceCount() const;

    void setMasterVolume(float volume);

    // Writes `frames` mono samples (overwriting `out`), clipped to [-1, 1].
    void mix(float* out, std::size_t frames);
    // Mixes into a new buffer: the way to produce sound without a device (headless runs, tests).
    std::vector<float> render(std::size_t frames);
    // Moves every voice on by `frames` samples as mix() would, without a device. The samples are only
    // worked out when a capture hook takes them: nobody hears a headless run.
    void advance(std::size_t frames);

    // Called with every block just mixed, on the thread that mixed it.
    using Capture = std::function<void(const float* samples, std::size_t count)>;
    void setCapture(Capture capture);

  private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const Sound> sound; // null until `coming` arrives
        SoundSoon coming;
        std::size_t position;
        float gain;   // where the last block ended
        float target; // where the next block ends
        bool loop;
        bool stopping;
    };
    VoiceId add(Voice v);
    static bool arrived(Voice& v);                           // its sound is here (a waiting voice stays put)
    bool mixVoice(Voice& v, float* out, std::size_t frames); // false once the voice is over
    static bool skipVoice(Voice& v, std::size_t frames);     // mixVoice's bookkeeping alone

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::size_t maxVoices_;
    VoiceId nextId_ = 0;
    float master_ = 1;
    Capture capture_;
    std::vector<float> advanced_; // advance()'s block, kept to spare an allocation per frame
};

} // namespace engine
