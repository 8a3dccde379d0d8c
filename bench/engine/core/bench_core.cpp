// Engine overhead: a frame of 1,000 objects with 3 components or with none to call, routine resumes,
// event raises.
#include "engine/core/engine.h"

#include <benchmark/benchmark.h>

namespace {

struct Mover : engine::Component {
    float speed = 1;
    void onUpdate() override { transform().translate({speed * engine::gameTime().delta(), 0, 0}); }
};
// Has two callbacks, so n grows by 2 a frame and the benchmark covers the late update as well.
struct Counter : engine::Component {
    int n = 0;
    void onUpdate() override { ++n; }
    void onLateUpdate() override { ++n; }
};
struct Stepper : engine::Component {
    int steps = 0;
    void onPhysicsStep() override { ++steps; }
};

void FrameWith1000Objects(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 1000; ++i) {
        auto& o = e.createObject("o" + std::to_string(i));
        o.addComponent<Mover>();
        o.addComponent<Counter>();
        o.addComponent<Stepper>();
    }
    // One frame before the timing starts, so that the work of an object's first frame stays out of
    // the figures.
    e.frame(1 / 60.f);
    for (auto _ : state)
        e.frame(1 / 60.f);
}
BENCHMARK(FrameWith1000Objects)->Unit(benchmark::kMicrosecond);

// Level geometry: objects whose components have nothing to do per frame (a tile's sprite).
void FrameWith1000InertObjects(benchmark::State& state) {
    struct Inert : engine::Component {};
    engine::Engine e;
    for (int i = 0; i < 1000; ++i)
        e.createObject("tile" + std::to_string(i)).addComponent<Inert>();
    e.frame(1 / 60.f);
    for (auto _ : state)
        e.frame(1 / 60.f);
}
BENCHMARK(FrameWith1000InertObjects)->Unit(benchmark::kMicrosecond);

// Never finishes, so each routine can be resumed for as long as the benchmark runs. n is held by
// reference and must outlive the last resume.
engine::Routine loop(long& n) {
    while (true) {
        ++n;
        co_await engine::nextFrame();
    }
}

void RoutineResume(benchmark::State& state) {
    engine::Engine e;
    struct Host : engine::Component {};
    auto& host = e.createObject("h").addComponent<Host>();
    long n = 0;
    for (int i = 0; i < 1000; ++i)
        host.startRoutine(loop(n));
    for (auto _ : state)
        e.frame(1 / 60.f);
    // Each frame resumes all 1000 routines, so 60 iterations count as 60,000 items and the rate
    // reads as resumes per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(RoutineResume)->Unit(benchmark::kMicrosecond);

void EventRaise(benchmark::State& state) {
    engine::Event<bool> ev;
    int sum = 0;
    // Eight listeners add 1 each, so one raise adds 8 to sum; the time reported is for the whole
    // raise, not for one listener.
    for (int i = 0; i < 8; ++i)
        ev.add([&](bool b) { sum += b; });
    for (auto _ : state) {
        ev.raise(true);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(EventRaise);

} // namespace
