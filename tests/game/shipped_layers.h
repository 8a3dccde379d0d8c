#pragma once
// The physics settings of the shipped project, so that tests put objects on the layers the game does.
#include "engine/content/project_settings.h"
#include "engine/content/registry.h"
#include "engine/physics/register_physics.h"
#include "game/foundation/layers.h"

#include <fstream>
#include <string>

namespace test {

inline engine::PhysicsSettings shippedPhysics() {
    std::ifstream in(std::string(UMBRAL_CONTENT_DIR) + "/project.json");
    const engine::TypeRegistry registry;
    engine::LoadContext ctx(registry, "project.json");
    return engine::physicsSettingsFrom(engine::parseProjectSettings(engine::Json::parse(in), ctx));
}

inline const game::GameLayers& shippedLayers() {
    static const game::GameLayers layers = game::GameLayers::of(shippedPhysics());
    return layers;
}

} // namespace test
