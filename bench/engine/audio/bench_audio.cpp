// What sound costs: mixing (per second of output) and making the shipped sounds at start-up.
#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

const std::string content = std::string(UMBRAL_CONTENT_DIR) + "/audio";

// One second of output, mixed in device-sized blocks, with `voices` looping sounds playing.
void MixOneSecond(benchmark::State& state) {
    SoundLibrary lib;
    lib.loadFolder(content);
    std::vector<std::shared_ptr<const Sound>> sounds;
    for (const std::string& name : lib.names())
        if (name.starts_with("sfx/")) sounds.push_back(lib.get(name));
    Mixer mixer;
    const auto voices = std::size_t(state.range(0));
    for (std::size_t i = 0; i < voices; ++i)
        mixer.play(sounds[i % sounds.size()], 0.1f, true);
    std::vector<float> block(1024);
    for (auto _ : state) {
        for (int done = 0; done < audioSampleRate; done += int(block.size()))
            mixer.mix(block.data(), block.size());
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["voices"] = double(mixer.voiceCount());
}
BENCHMARK(MixOneSecond)->Arg(16)->Unit(benchmark::kMicrosecond);

// Start-up: read every definition and synthesize the effects (music waits for its first play).
void LoadAndSynthesizeEffects(benchmark::State& state) {
    for (auto _ : state) {
        SoundLibrary lib;
        lib.loadFolder(content);
        lib.synthesizeAll("sfx/");
        benchmark::DoNotOptimize(lib);
    }
}
BENCHMARK(LoadAndSynthesizeEffects)->Unit(benchmark::kMillisecond);

// Everything at once, music included.
void LoadAndSynthesizeEverything(benchmark::State& state) {
    for (auto _ : state) {
        SoundLibrary lib;
        lib.loadFolder(content);
        lib.synthesizeAll();
        benchmark::DoNotOptimize(lib);
    }
}
BENCHMARK(LoadAndSynthesizeEverything)->Unit(benchmark::kMillisecond);

// The pause a track's first play costs (the longest one).
void SynthesizeLongestTrack(benchmark::State& state) {
    for (auto _ : state) {
        SoundLibrary lib;
        lib.loadFolder(content);
        benchmark::DoNotOptimize(lib.get("music/HeroDown"));
    }
}
BENCHMARK(SynthesizeLongestTrack)->Unit(benchmark::kMillisecond);

} // namespace
