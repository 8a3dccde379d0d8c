// Whole headless runs of shipped scenes, as `umbral --headless` does them: set-up, scene load and
// every frame (drawn only where a screenshot would need it).
#include "app/app.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void run(benchmark::State& state, const std::string& scene, long frames, const std::string& input) {
    const auto saves =
        std::filesystem::temp_directory_path() / ("umbral-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(saves);
        app::Options o;
        o.mode = app::Options::Mode::Headless;
        o.content = UMBRAL_CONTENT_DIR;
        o.scene = scene;
        o.frames = frames;
        o.saveDir = saves.string();
        if (!input.empty()) o.inputScript = std::string(UMBRAL_CONTENT_DIR) + "/" + input;
        if (app::App(o).run() != 0) state.SkipWithError("the run failed");
    }
    state.counters["frames_per_second"] = benchmark::Counter(
        static_cast<double>(frames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(saves);
}

void DemoScene600Frames(benchmark::State& state) {
    run(state, "demo", 600, "");
}
BENCHMARK(DemoScene600Frames)->Unit(benchmark::kMillisecond);

void TutorialReplayToTheEnd(benchmark::State& state) {
    run(state, "tutorial", 1700, "replays/tutorial.input");
}
BENCHMARK(TutorialReplayToTheEnd)->Unit(benchmark::kMillisecond);

void EnemyTestReplay(benchmark::State& state) {
    run(state, "enemy_test", 720, "replays/enemy_test.input");
}
BENCHMARK(EnemyTestReplay)->Unit(benchmark::kMillisecond);

// The fields played from the first room to the gate, a death and a fall included
// (cleared by frame 6170).
void Nivel1ReplayToTheEnd(benchmark::State& state) {
    run(state, "nivel1", 6170, "replays/nivel1.input");
}
BENCHMARK(Nivel1ReplayToTheEnd)->Unit(benchmark::kMillisecond);

// The lake villages from the first room to the shrine's gate, a fall and a death included.
void Nivel2ReplayToTheEnd(benchmark::State& state) {
    run(state, "nivel2", 4350, "replays/nivel2.input");
}
BENCHMARK(Nivel2ReplayToTheEnd)->Unit(benchmark::kMillisecond);

// The fortress from its first room to its gate, a fall and a death included.
void Nivel3ReplayToTheEnd(benchmark::State& state) {
    run(state, "nivel3", 5690, "replays/nivel3.input");
}
BENCHMARK(Nivel3ReplayToTheEnd)->Unit(benchmark::kMillisecond);

// Every level object active at once; per frame this bounds the objects' logic from above.
void ObjectsReplayToTheEnd(benchmark::State& state) {
    run(state, "objects_test", 960, "replays/objects_test.input");
}
BENCHMARK(ObjectsReplayToTheEnd)->Unit(benchmark::kMillisecond);

} // namespace
