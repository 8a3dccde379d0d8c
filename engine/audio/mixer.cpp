/*
 * Keeps a list of voices in the order they started and sums them into blocks of samples. Public
 * calls take the mutex and change only the list or a voice's target; the next block, mixed or
 * skipped, carries the change out and erases voices that are over. mixVoice() and skipVoice() must
 * agree on when a voice ends and where it stands afterwards, so that a run without a device
 * behaves like one with it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <chrono>

namespace engine {

VoiceId Mixer::play(std::shared_ptr<const Sound> sound, float volume, bool loop) {
    if (!sound || sound->samples.empty()) return 0;
    // A voice starts at full volume: its attack is in the sound itself.
    return add({0, std::move(sound), {}, 0, volume, volume, loop, false});
}

VoiceId Mixer::play(SoundSoon sound, float volume, bool loop) {
    if (!sound.valid()) return 0;
    // A sound that is already made takes the other overload, so an empty one returns 0 here
    // instead of occupying a voice.
    if (sound.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return play(sound.get(), volume, loop);
    return add({0, nullptr, std::move(sound), 0, volume, volume, loop, false});
}

VoiceId Mixer::add(Voice v) {
    std::lock_guard lock(mutex_);
    if (voices_.size() >= maxVoices_) {
        // New voices go to the back, so the first match is the oldest. It is cut off at once,
        // without the fade stop() gives.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& o) { return !o.loop; });
        if (oldest == voices_.end()) return 0;
        voices_.erase(oldest);
    }
    // Counting up before use makes the first id 1, keeps 0 free for "nothing plays", and never
    // hands out an old id again.
    v.id = ++nextId_;
    voices_.push_back(std::move(v));
    return nextId_;
}

bool Mixer::arrived(Voice& v) {
    if (v.sound) return true;
    if (v.coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    v.sound = v.coming.get();
    v.coming = {};
    if (!v.sound) v.sound = std::make_shared<const Sound>(); // nothing came: the voice ends at once
    return true;
}

void Mixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id) {
            // The voice stays in the list for one more block to fade, but playing() and
            // voiceCount() leave it out from now on.
            v.stopping = true;
            v.target = 0;
        }
}

void Mixer::setVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    // A stopping voice is passed over, or a late volume change would undo its fade to 0.
    for (Voice& v : voices_)
        if (v.id == id && !v.stopping) v.target = std::max(volume, 0.0f);
}

bool Mixer::playing(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.id == id && !v.stopping; });
}

std::size_t Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.stopping; }));
}

void Mixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::max(volume, 0.0f);
}

void Mixer::setCapture(Capture capture) {
    std::lock_guard lock(mutex_);
    capture_ = std::move(capture);
}

bool Mixer::mixVoice(Voice& v, float* out, std::size_t frames) {
    // A waiting voice is kept with its position untouched; one stopped before its sound came is
    // dropped, having nothing to fade.
    if (!arrived(v)) return !v.stopping;
    const std::vector<float>& data = v.sound->samples;
    // Without this an empty looping sound would add 0 samples per turn and never leave the loop
    // below.
    if (data.empty()) return false;
    // Volume changes glide over the block instead of jumping.
    float gain = v.gain;
    // From gain 1 to target 0 over 4 frames the step is -0.25, and the samples get 1, 0.75, 0.5
    // and 0.25.
    const float step = (v.target - v.gain) / float(frames);
    std::size_t i = 0;
    bool more = true;
    while (i < frames) {
        // Copies up to the end of the block or of the sound, whichever is nearer. At position 90
        // of a 100-sample loop, 64 frames become 10 and then 54.
        const std::size_t n = std::min(frames - i, data.size() - v.position);
        const float* in = data.data() + v.position;
        for (std::size_t k = 0; k < n; ++k) {
            out[i + k] += in[k] * gain;
            gain += step;
        }
        i += n;
        v.position += n;
        if (v.position == data.size()) {
            if (!v.loop) {
                more = false;
                break;
            }
            v.position = 0;
        }
    }
    // Sets the exact target, so rounding in the added steps does not build up from block to block.
    v.gain = v.target;
    return more && !v.stopping;
}

bool Mixer::skipVoice(Voice& v, std::size_t frames) {
    if (!arrived(v)) return !v.stopping;
    const std::size_t length = v.sound->samples.size();
    if (length == 0) return false;
    v.gain = v.target;
    if (v.loop) {
        // Lands where mixVoice() would: (90 + 64) % 100 is 54.
        v.position = (v.position + frames) % length;
    } else if (v.position + frames >= length) {
        v.position = length;
        return false;
    } else {
        v.position += frames;
    }
    return !v.stopping;
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    Capture capture;
    {
        std::lock_guard lock(mutex_);
        // With 0 frames the glide would divide by zero, and stopping voices would be erased before
        // they had faded.
        if (frames > 0) std::erase_if(voices_, [&](Voice& v) { return !mixVoice(v, out, frames); });
        for (std::size_t i = 0; i < frames; ++i)
            out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
        capture = capture_;
    }
    // The hook runs on a copy after the lock is released, so it may call the mixer itself; the
    // mutex is not recursive.
    if (capture) capture(out, frames);
}

std::vector<float> Mixer::render(std::size_t frames) {
    std::vector<float> out(frames);
    mix(out.data(), frames);
    return out;
}

void Mixer::advance(std::size_t frames) {
    {
        std::lock_guard lock(mutex_);
        if (!capture_) {
            if (frames > 0) std::erase_if(voices_, [&](Voice& v) { return !skipVoice(v, frames); });
            return;
        }
    }
    // The lock has to be released by now because mix() takes it again.
    advanced_.resize(frames);
    mix(advanced_.data(), frames);
}

} // namespace engine
