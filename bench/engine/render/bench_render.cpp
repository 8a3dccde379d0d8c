// A busy frame at the reference resolution with the software renderer (the headless path), a frame with
// and without a fade, the memory taken by a demo-like scene, and the shipped art read as the game does
// before its first frame. Run: build/release/bench/bench_render
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/full_screen.h"
#include "engine/render/lights.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <unistd.h>

using namespace engine;

namespace {

struct BusyScene {
    Engine engine;
    Window window{{.title = "bench", .headless = true}};
    RenderSystem& render = engine.addSystem(std::make_unique<RenderSystem>(engine, window));
    UiSystem& ui = engine.addSystem(std::make_unique<UiSystem>(engine, &render));
    ArtLibrary art;

    BusyScene(int sprites, int uiElements) {
        art.loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art");
        const Sprite tiles[] = {art.sprite("demo/ground/top"), art.sprite("demo/ground/fill"),
                                art.sprite("demo/hero/idle")};
        engine.beginBatch();
        auto& cam = engine.createObject("Camera").addComponent<Camera>();
        cam.orthographicSize = 5.625f;
        cam.transform().setPosition({0, 0, -10});
        // Sprites spread over the view (20 x 11.25 units), a few of them flipped.
        for (int i = 0; i < sprites; ++i) {
            auto& s = engine.createObject("Sprite").addComponent<SpriteRenderer>();
            s.sprite = tiles[i % 3];
            s.flipX = i % 7 == 0;
            s.sortingOrder = i % 3;
            s.transform().setPosition({float(i * 37 % 200) / 10 - 10, float(i * 53 % 112) / 10 - 5.6f, 0});
        }
        auto& night = engine.createObject("Night").addComponent<GlobalLight2D>();
        night.intensity = 0.3f;
        for (int i = 0; i < 4; ++i) {
            auto& lamp = engine.createObject("Lamp").addComponent<PointLight2D>();
            lamp.radius = 3;
            lamp.transform().setPosition({float(i) * 5 - 7.5f, 0, 0});
        }
        engine.createObject("Fade").addComponent<FullScreenFade>(); // clear: costs nothing
        // HUD-like UI: buttons and images, and one label in five.
        GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<Canvas>();
        for (int i = 0; i < uiElements; ++i) {
            GameObject& o = engine.createObject("Ui", &canvas);
            auto& r = o.addComponent<RectTransform>();
            r.anchorMin = r.anchorMax = {0, 0};
            r.offsetMin = {float(i % 20) * 62 + 10, float(i / 20) * 70 + 10};
            r.offsetMax = r.offsetMin + Vec2(48, 48);
            if (i % 5 == 4) {
                auto& t = o.addComponent<Text>();
                t.text = std::to_string(i * 10); // a score-like number
                t.fontSize = 20;
            } else {
                o.addComponent<Image>().sprite = tiles[i % 3];
                if (i % 5 == 0) o.addComponent<Button>();
            }
        }
        engine.endBatch();
        for (int i = 0; i < 3; ++i)
            engine.frame(1 / 60.f); // first frames make the cached copies
    }
};

void BM_BusyFrame(benchmark::State& state) {
    BusyScene scene(2000, 200);
    for (auto _ : state)
        scene.engine.frame(1 / 60.f);
    state.counters["sprites"] = scene.render.stats().sprites;
    state.counters["lights"] = scene.render.stats().lights;
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same room with its fade half way (argument 1) or clear (0): the fade should cost next to nothing,
// riding on the copy of the frame to the window.
void BM_FrameWithAndWithoutAFade(benchmark::State& state) {
    BusyScene scene(400, 20);
    scene.engine.findObject("Fade")->getComponent<FullScreenFade>()->setAmount(state.range(0) ? 1.0f : 2.0f);
    for (auto _ : state)
        scene.engine.frame(1 / 60.f);
}
BENCHMARK(BM_FrameWithAndWithoutAFade)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_ResidentMemoryOfADemoScene(benchmark::State& state) {
    for (auto _ : state) {
        BusyScene scene(400, 60); // a room of tiles and characters with its HUD
        for (int i = 0; i < 60; ++i)
            scene.engine.frame(1 / 60.f);
        state.counters["resident_MB"] = residentMegabytes();
    }
}
BENCHMARK(BM_ResidentMemoryOfADemoScene)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LoadTheShippedArt(benchmark::State& state) {
    for (auto _ : state) {
        ArtLibrary art;
        art.loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art");
        benchmark::DoNotOptimize(art.spriteCount());
    }
}
BENCHMARK(BM_LoadTheShippedArt)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
