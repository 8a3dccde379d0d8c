#include "game/foundation/layers.h"

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics.h"

namespace game {
namespace {

struct Needed {
    const char* name;
    const char* use;
};

const Needed needed[] = {
    {"Ground", "the ground the player stands on"},
    {"CamWall", "the camera walls"},
    {"PlayerShown", "the player in sight"},
    {"PlayerHidden", "the hidden player"},
    {"Enemy", "enemies"},
    {"Proyectile", "projectiles"},
    {"NPC", "characters to talk to"},
    {"EnemyGround", "ground only enemies walk on"},
    {"Pushable", "objects the player pushes"},
    {"JumpDown", "platforms the player drops through"},
    {"Breakable", "objects that break"},
};

struct Collision {
    const char* a;
    const char* b;
    bool collide;
};

// What the code counts on: the player stands on the ground, on what it pushes and on the platforms it drops
// through (by leaving them out of its own casts), and the camera walls hold it in the room but no enemy or
// projectile; the player's layers stay off the enemies and the enemies' own ground, and enemies pass
// through each other and their own shots and walk on both grounds.
const Collision expected[] = {
    {"PlayerShown", "Ground", true},
    {"PlayerHidden", "Ground", true},
    {"PlayerShown", "Pushable", true},
    {"PlayerHidden", "Pushable", true},
    {"PlayerShown", "JumpDown", true},
    {"PlayerHidden", "JumpDown", true},
    {"PlayerShown", "CamWall", true},
    {"PlayerHidden", "CamWall", true},
    {"CamWall", "Enemy", false},
    {"CamWall", "Proyectile", false},
    {"PlayerShown", "Enemy", false},
    {"PlayerHidden", "Enemy", false},
    {"PlayerShown", "EnemyGround", false},
    {"PlayerHidden", "EnemyGround", false},
    {"Enemy", "Enemy", false},
    {"Enemy", "Proyectile", false},
    {"Enemy", "Ground", true},
    {"Enemy", "EnemyGround", true},
};

std::uint32_t maskNamed(const engine::PhysicsSettings& s, const char* name) {
    return maskOf(s.layerNamed(name));
}

} // namespace

GameLayers GameLayers::of(const engine::PhysicsSettings& s) {
    GameLayers l;
    l.camWall = s.layerNamed("CamWall");
    l.playerShown = s.layerNamed("PlayerShown");
    l.playerHidden = s.layerNamed("PlayerHidden");
    l.enemy = s.layerNamed("Enemy");
    l.proyectile = s.layerNamed("Proyectile");
    l.npc = s.layerNamed("NPC");
    l.breakable = s.layerNamed("Breakable");
    l.walkable = maskNamed(s, "Ground");
    l.enemyGround = maskNamed(s, "EnemyGround");
    l.pushable = maskNamed(s, "Pushable");
    return l;
}

GameLayers GameLayers::of(const engine::Engine& e) {
    const auto* physics = e.system<engine::PhysicsSystem>();
    return physics ? of(physics->settings()) : GameLayers{};
}

std::vector<engine::LoadError> layerProblems(const engine::PhysicsSettings& s) {
    std::vector<engine::LoadError> out;
    for (const Needed& n : needed)
        if (s.layerNamed(n.name) < 0)
            out.push_back({"project.json", "layers",
                           std::string("no layer is named \"") + n.name + "\" (" + n.use + ")"});
    for (const Collision& c : expected) {
        const int a = s.layerNamed(c.a), b = s.layerNamed(c.b);
        if (a < 0 || b < 0 || s.collides(a, b) == c.collide) continue;
        out.push_back({"project.json", "ignoredCollisions",
                       std::string("\"") + c.a + "\" and \"" + c.b + "\" must " +
                           (c.collide ? "collide" : "not collide")});
    }
    return out;
}

void checkLayers(engine::Content& content, engine::ValidationReport& report) {
    for (auto& problem : layerProblems(engine::physicsSettingsFrom(content.settings())))
        report.errors.push_back(std::move(problem));
}

} // namespace game
