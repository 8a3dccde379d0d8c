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

// Each one whole run; a replay's frames reach its end.
struct WholeRun {
    const char* name;
    const char* scene;
    long frames;
    const char* input;
};

const WholeRun wholeRuns[] = {
    {"DemoScene600Frames", "demo", 600, ""},
    {"TutorialReplayToTheEnd", "tutorial", 1700, "replays/tutorial.input"},
    {"EnemyTestReplay", "enemy_test", 720, "replays/enemy_test.input"},
    // The three levels from the first room to the gate, their deaths and falls included.
    {"Nivel1ReplayToTheEnd", "nivel1", 6170, "replays/nivel1.input"},
    {"Nivel2ReplayToTheEnd", "nivel2", 4350, "replays/nivel2.input"},
    {"Nivel3ReplayToTheEnd", "nivel3", 5690, "replays/nivel3.input"},
    // Every level object active at once; per frame this bounds the objects' logic from above.
    {"ObjectsReplayToTheEnd", "objects_test", 960, "replays/objects_test.input"},
};

const bool registered = [] {
    for (const WholeRun& r : wholeRuns)
        benchmark::RegisterBenchmark(r.name, [r](benchmark::State& state) {
            run(state, r.scene, r.frames, r.input);
        })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
