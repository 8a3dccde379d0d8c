// The cost of one frame of the level camera following a moving target, with its walls off (every level
// room but defense ones) and on (the walls are moved bodies then).
#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "game/camera/camera_follow.h"

#include <benchmark/benchmark.h>

namespace {

void FollowFrame(benchmark::State& state) {
    engine::Engine e;
    e.addSystem(std::make_unique<engine::PhysicsSystem>(e));
    engine::GameObject& target = e.createObject("Target");
    engine::GameObject& lo = e.createObject("CamMin");
    engine::GameObject& hi = e.createObject("CamMax");
    lo.transform().setPosition(engine::Vec2(-1000, -20));
    hi.transform().setPosition(engine::Vec2(1000, 20));
    e.beginBatch();
    engine::GameObject& cameraObject = e.createObject("Camera");
    cameraObject.addComponent<engine::Camera>().orthographicSize = 4.5f;
    auto& camera = cameraObject.addComponent<game::CameraFollow>();
    camera.target = &target;
    camera.minPos = &lo;
    camera.maxPos = &hi;
    camera.targetSize = {0.5f, 1};
    camera.maxOffset = {2, 1.5f};
    e.endBatch();
    e.frame(1 / 60.f);
    camera.ToggleCamWalls(state.range(0) != 0);
    float x = 0;
    for (auto _ : state) {
        x = x > 900 ? -900 : x + 0.1f;
        target.transform().setPosition(engine::Vec2(x, 0));
        e.frame(1 / 60.f);
    }
}
BENCHMARK(FollowFrame)->ArgName("walls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
