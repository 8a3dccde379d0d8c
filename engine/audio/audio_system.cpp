#include "engine/audio/audio_system.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <cmath>

namespace engine {
namespace {

void SDLCALL fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float));
}

} // namespace

AudioSystem::AudioSystem(Engine& engine, AudioSettings settings)
    : engine_(engine), realTime_(settings.useDevice) {
    mixer_.setMasterVolume(settings.masterVolume);
    if (!settings.useDevice) return;
#ifdef __EMSCRIPTEN__
    openDevice(settings.deviceBufferFrames); // no threads in the browser build; its device opens at once
#else
    opening_ = std::thread([this, frames = settings.deviceBufferFrames] {
        openDevice(frames);
        SDL_TLSCleanup(); // SDL's per-thread state (its error text) is freed only for threads it made
    });
#endif
}

AudioSystem::~AudioSystem() {
    waitForDevice();
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::openDevice(int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNoDevice_ = SDL_GetError();
        openingDone_ = true;
        return;
    }
    SDL_AudioSpec want{};
    want.freq = audioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1; // SDL spreads it over the device's speakers
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = fill;
    want.userdata = &mixer_;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        whyNoDevice_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        deviceOpen_ = true; // from here on the device, not the frame loop, moves the sounds on
        SDL_PauseAudioDevice(device_, 0);
    }
    openingDone_ = true;
}

SoundSoon AudioSystem::soundToPlay(std::string_view name) {
    return realTime_ ? library_.getSoon(name) : soundNow(library_.get(name));
}

void AudioSystem::settleOpening() {
    if (opening_.joinable()) opening_.join();
    if (!whyNoDevice_.empty())
        log::message("Audio: no sound device (" + whyNoDevice_ + "); the game runs without sound");
    whyNoDevice_.clear();
}

void AudioSystem::waitForDevice() {
    if (opening_.joinable() || !whyNoDevice_.empty()) settleOpening();
}

void AudioSystem::advance() {
    if (openingDone_) waitForDevice();
    if (hasDevice()) return; // the device pulls samples at its own pace
    // Unscaled time: the pause stops the game, not the sound.
    owedSamples_ += double(engine_.time().unscaledDelta) * audioSampleRate;
    const double whole = std::floor(owedSamples_);
    owedSamples_ -= whole;
    if (whole > 0) mixer_.advance(static_cast<std::size_t>(whole));
}

} // namespace engine
