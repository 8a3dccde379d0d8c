// A room as a level has them: 400 static tiles, 40 bodies that walk by setting their position,
// probe the ground and look around, 200 ray casts per physics step in all.
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace engine;

namespace {

constexpr int ground = 8, player = 10, actors = 12;
constexpr float step = 0.02f;

// Walks back and forth, jumps now and then, and casts five rays per step as an enemy does: three
// ground probes under its box, a sight ray looking for the player and a wall ray ahead.
class Walker : public Component {
  public:
    bool castRays = true;
    int phase = 0;

    void onPhysicsStep() override {
        Rigidbody2D& body = *gameObject().getComponent<Rigidbody2D>();
        PhysicsSystem& physics = PhysicsSystem::of(engine());
        const Vec2 p = body.position();
        const float dir = (phase / 100) % 2 == 0 ? 1.f : -1.f;
        if (castRays) {
            for (float dx : {0.f, -0.5f, 0.5f})
                physics.raycast(p + Vec2(dx, -0.5f), {0, -1}, 0.1f, layerBit(ground));
            physics.raycast(p, {dir, 0.2f}, 8, layerBit(player));
            physics.raycast(p, {dir, 0}, 2, layerBit(ground));
        }
        body.setPosition(p + Vec2(dir * 3 * step, 0));
        // Jumps only from rest, so that the room moves the same with or without the rays.
        if (phase % 75 == 0 && std::abs(body.velocity().y) < 0.01f) body.addImpulse({0, 6});
        ++phase;
    }
};

struct Room {
    Engine engine;
    PhysicsSystem& physics;
    std::vector<Walker*> walkers;

    Room() : physics(engine.addSystem(std::make_unique<PhysicsSystem>(engine))) {
        auto tile = [&](float x, float y) {
            GameObject& t = engine.createObject("Tile");
            t.setLayer(ground);
            t.transform().setPosition(Vec2(x, y));
            t.addComponent<BoxCollider2D>();
        };
        for (int i = 0; i < 100; ++i) {
            tile(static_cast<float>(i), 0); // a floor two tiles thick
            tile(static_cast<float>(i), -1);
        }
        for (int i = 0; i < 50; ++i) {
            tile(-1, static_cast<float>(i)); // two walls
            tile(100, static_cast<float>(i));
        }
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < 25; ++i)
                tile(static_cast<float>(p * 25 + i), static_cast<float>(6 + 5 * (p % 2)));
        for (int i = 0; i < 40; ++i) {
            GameObject& o = engine.createObject("Walker");
            o.setLayer(actors);
            o.transform().setPosition(
                Vec2(2.f + static_cast<float>(i) * 2.4f, 2.f + static_cast<float>(i % 3) * 6));
            o.addComponent<BoxCollider2D>();
            o.addComponent<Rigidbody2D>().fixedRotation = true;
            Walker& w = o.addComponent<Walker>();
            w.phase = i * 7;
            walkers.push_back(&w);
        }
        for (int i = 0; i < 100; ++i)
            engine.frame(step); // let everyone land first
    }
};

void RoomStep(benchmark::State& state, bool castRays) {
    Room room;
    for (Walker* w : room.walkers)
        w->castRays = castRays;
    for (auto _ : state)
        room.engine.frame(step);
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The whole physics step of the room, rays included: the figure to keep under 150 us.
void BM_RoomStepWith200Rays(benchmark::State& state) {
    RoomStep(state, true);
}
// The same without the rays, to tell the world step from the queries.
void BM_RoomStepWithoutRays(benchmark::State& state) {
    RoomStep(state, false);
}

void BM_200Raycasts(benchmark::State& state) {
    Room room;
    for (auto _ : state)
        for (int i = 0; i < 200; ++i) {
            const Vec2 origin(static_cast<float>(i % 100) + 0.5f, 3.f);
            benchmark::DoNotOptimize(room.physics.raycast(origin, {i % 2 ? 1.f : -1.f, -0.3f}, 8, allLayers));
        }
}

} // namespace

BENCHMARK(BM_RoomStepWith200Rays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoomStepWithoutRays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_200Raycasts)->Unit(benchmark::kMicrosecond);
