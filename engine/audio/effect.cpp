/*
 * Renders each layer through addTone into one shared buffer.
 */
#include "engine/audio/effect.h"

namespace engine {

Sound synthesize(const SoundEffect& effect) {
    Sound out;
    for (const EffectLayer& layer : effect.layers) {
        Tone tone = layer.tone;
        tone.volume *= effect.volume;
        // Hold counts sustain time only: attack 0.01, decay 0.04 and hold 0.1 give a gate of 0.15
        // seconds.
        const float gate = tone.envelope.attack + tone.envelope.decay + layer.hold;
        addTone(tone, tone.frequency, gate, out.samples,
                static_cast<std::size_t>(layer.delay * audioSampleRate));
    }
    return out;
}

} // namespace engine
