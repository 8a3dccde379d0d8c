#pragma once
// The project's physics settings: global gravity, layer names and which layers collide.
// The project-settings loader fills this; the physics only reads it.
#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

constexpr int layerCount = 32;
constexpr std::uint32_t allLayers = 0xffffffffu;
constexpr std::uint32_t layerBit(int layer) {
    return 1u << layer;
}

struct PhysicsSettings {
    Vec2 gravity{0.f, -9.81f};
    std::array<std::string, layerCount> layerNames{"Default"};
    // Row i holds one bit per layer that layer i collides with. A pair collides only when both rows
    // allow it, so a half-edited matrix never makes a pair collide one way only.
    std::array<std::uint32_t, layerCount> collisionMatrix = allCollide();

    bool collides(int a, int b) const;
    // Every layer that `layer` collides with, as a mask.
    std::uint32_t collisionMask(int layer) const;
    // Writes both rows, keeping the matrix symmetric.
    void setCollision(int a, int b, bool collide);
    // The layer with that name, or -1 when none has it.
    int layerNamed(std::string_view name) const;

    static std::array<std::uint32_t, layerCount> allCollide() {
        std::array<std::uint32_t, layerCount> rows;
        rows.fill(allLayers);
        return rows;
    }
};

} // namespace engine
