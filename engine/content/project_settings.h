#pragma once
// content/project.json: the scene list, physics layers and their collisions, input bindings, display,
// the UI's font.
#include "engine/content/load_context.h"
#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct ProjectSettings {
    std::vector<std::string> scenes; // build index = position
    float physicsStep = 0.02f;
    Vec2 gravity{0, -9.81f};
    std::array<std::string, 32> layerNames{};
    std::array<std::uint32_t, 32> collisionMasks; // bit n of entry m: layers m and n collide
    std::map<std::string, std::vector<std::string>> inputBindings;
    std::vector<std::string> tags;
    int referenceWidth = 1280;
    int referenceHeight = 720;
    std::string font; // the UI's default .ttf; empty: the engine's fallback

    ProjectSettings() { collisionMasks.fill(0xFFFFFFFFu); }
    // A layer number from its name or its number written as text; -1 when unknown.
    int layerNamed(const std::string& name) const;
    bool collides(int a, int b) const { return (collisionMasks[a & 31] >> (b & 31)) & 1u; }
};

// Reads the settings; problems go to ctx (the file name is ctx's).
ProjectSettings parseProjectSettings(const Json& j, LoadContext& ctx);

} // namespace engine
