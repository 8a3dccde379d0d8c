#pragma once
// A sound effect: tones stacked and staggered in time (a thump under a crack, two blips in a row).
#include "engine/audio/sound.h"
#include "engine/audio/synth.h"

#include <vector>

namespace engine {

struct EffectLayer {
    Tone tone;
    float delay = 0; // seconds before this layer starts
    float hold = 0;  // seconds the layer stays at its sustain level before it is released
};

struct SoundEffect {
    std::vector<EffectLayer> layers;
    float volume = 1;
};

Sound synthesize(const SoundEffect& effect);

} // namespace engine
