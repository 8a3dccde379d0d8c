// The cost of advancing many running tweens by one frame.
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Times single 1/60 s frames of an engine that already holds its running tweens, since every tween
// is started before the timed loop. The length of 1e9 keeps them all in progress, so no timed
// frame gets cheaper because tweens have finished.
void AdvanceFloatTweens(benchmark::State& state) {
    engine::Engine e;
    engine::TweenSystem& tweens = engine::tweens(e);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    // The lambdas hold references into the vector, so it gets its full size beforehand.
    for (float& v : values)
        tweens.tweenFloat([&v] { return v; }, [&v](float x) { v = x; }, 1, 1e9f);
    for (auto _ : state) {
        e.frame(1 / 60.f);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(AdvanceFloatTweens)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void AdvanceMoveTweens(benchmark::State& state) {
    engine::Engine e;
    engine::TweenSystem& tweens = engine::tweens(e);
    for (int i = 0; i < state.range(0); ++i)
        tweens.move(e.createObject("Mover").transform(), engine::Vec3(10, 0, 0), 1e9f);
    for (auto _ : state)
        e.frame(1 / 60.f);
}
BENCHMARK(AdvanceMoveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
