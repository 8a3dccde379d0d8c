#pragma once
// The physics layers the game's code puts objects on and casts rays against. content/project.json alone
// numbers them and says which pairs collide: the code knows them by name and finds their numbers in the
// running physics settings, and the validator checks that the project has every one of them with the
// collisions the code counts on (layerProblems).
#include "engine/content/validator.h"
#include "engine/physics/physics_settings.h"

#include <cstdint>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct GameLayers {
    // Layer numbers, -1 when the settings lack the name.
    int camWall = -1;
    int playerShown = -1;
    int playerHidden = -1;
    int enemy = -1;
    int proyectile = -1;
    int npc = -1;
    int breakable = -1;
    // Masks of one layer each, empty when the settings lack the name.
    std::uint32_t walkable = 0;    // the ground everyone stands on
    std::uint32_t enemyGround = 0; // ground only enemies walk on
    std::uint32_t pushable = 0;

    std::uint32_t walkableOrPushable() const { return walkable | pushable; }
    std::uint32_t enemiesWalkable() const { return walkable | enemyGround; }

    static GameLayers of(const engine::PhysicsSettings& settings);
    // Of the engine's physics system; without one every layer is missing.
    static GameLayers of(const engine::Engine& e);
};

// The mask of one layer; empty for a missing one (-1).
inline std::uint32_t maskOf(int layer) {
    return layer < 0 ? 0 : engine::layerBit(layer);
}

// Every layer the code names that the settings lack, and every pair of them that collides otherwise than
// the code counts on, as problems of project.json.
std::vector<engine::LoadError> layerProblems(const engine::PhysicsSettings& settings);
// The validator's check of the project's layers.
void checkLayers(engine::Content& content, engine::ValidationReport& report);

} // namespace game
