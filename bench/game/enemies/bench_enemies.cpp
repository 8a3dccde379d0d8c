// The cost of one fixed step of a room full of enemies: 30 of the shipped templates, every kind in
// turn, on one floor around a player they see, so their view fans, walks, strikes, shots and throws
// all run. One frame here holds exactly one physics step.
#include "app/registration.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics.h"
#include "engine/render/art_library.h"
#include "engine/tween/tween.h"
#include "game/audio/audio_manager.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"
#include "game/player/player_life.h"

#include <benchmark/benchmark.h>

namespace {

const char* const kinds[] = {"minionA", "minionB", "minionC", "minionHonda", "escudoA",   "escudoB",
                             "lanzaA",  "lanzaB",  "rangedA", "rangedB",     "parabolaA", "parabolaB"};

void RoomOfThirtyEnemiesStep(benchmark::State& state) {
    engine::log::setEcho(false);
    engine::TypeRegistry registry;
    app::registerAllTypes(registry);
    engine::Content content(UMBRAL_CONTENT_DIR, registry);
    content.loadSettings();
    auto art = std::make_shared<engine::ArtLibrary>();
    art->loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art");
    content.provide(art);

    engine::Engine e;
    auto& audio = e.addSystem(std::make_unique<engine::AudioSystem>(e, engine::AudioSettings{false}));
    audio.library().loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/audio");
    e.addSystem(std::make_unique<engine::PhysicsSystem>(e, engine::physicsSettingsFrom(content.settings())));
    e.addSystem(std::make_unique<engine::TweenSystem>(e));
    e.setPhysicsDelta(content.settings().physicsStep);
    e.createObject("Audio").addComponent<game::AudioManager>();
    engine::GameObject& floor = e.createObject("Floor");
    floor.setLayer(8);
    floor.transform().setPosition(engine::Vec2(0, -0.5f));
    floor.addComponent<engine::BoxCollider2D>().size = {200, 1};

    engine::LoadContext ctx(registry, "bench", &content);
    e.instantiate(*content.templateNamed("player", ctx), engine::Vec3(0, 0.7f, 0));
    game::PlayerLife* life = game::Player::Instance->GetLife();
    for (int i = 0; i < 30; ++i) {
        // Fifteen on each side, 1.5 units apart, all facing the player.
        const float x = (i % 2 ? 1.f : -1.f) * (2 + 1.5f * static_cast<float>(i / 2));
        e.instantiate(*content.templateNamed(std::string("enemies/") + kinds[i % 12], ctx),
                      engine::Vec3(x, 1.105f, 0));
    }
    for (int i = 0; i < 60; ++i)
        e.frame(e.time().physicsDelta);
    for (auto _ : state) {
        life->hp = life->maxHp; // she stays in the game to be seen and struck
        e.frame(e.time().physicsDelta);
    }
    state.counters["enemies"] = static_cast<double>(e.findAll<game::Enemy>().size());
}
BENCHMARK(RoomOfThirtyEnemiesStep)->Unit(benchmark::kMicrosecond);

} // namespace
