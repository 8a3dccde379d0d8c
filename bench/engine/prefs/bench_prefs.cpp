// The cost of one durable write to the store, for stores of a few sizes.
#include "engine/prefs/prefs.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void SetIntDurably(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "umbral-bench-prefs-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        engine::Prefs prefs(folder);
        for (int i = 0; i < state.range(0); ++i)
            prefs.setFloat("nivel" + std::to_string(i) + "_time[0]", 90.5f);
        std::int32_t n = 0;
        for (auto _ : state)
            prefs.setInt("nivel1_rooms", ++n); // a new value each time: a real write
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SetIntDurably)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
