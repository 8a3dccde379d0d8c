#pragma once
// The course of one defense room: when it starts, how many enemies may stand at once, what ends it, and
// the enemies to send, in order, replayed from the top until the goal is met.
#include <array>
#include <cstdint>
#include <vector>

namespace game {

// The kinds a wave can send (not the enemy kinds of the enemies' own stats).
enum class EnemyType : std::int32_t {
    None = 0,
    MinionA = 1,
    MinionB = 2,
    MinionC = 3,
    Slinger = 4,
    ShieldA = 5,
    ShieldB = 6,
    RangedA = 7,
    RangedB = 8,
    HeavyPlatform = 9,
    Debri = 10,
    Stone = 11,
    Torch = 12,
};

inline constexpr std::array<const char*, 13> EnemyTypeNames{
    "None",    "MinionA", "MinionB",       "MinionC", "Slinger", "ShieldA", "ShieldB",
    "RangedA", "RangedB", "HeavyPlatform", "Debri",   "Stone",   "Torch"};

inline const char* EnemyTypeName(EnemyType _type) {
    const auto i = static_cast<std::size_t>(_type);
    return i < EnemyTypeNames.size() ? EnemyTypeNames[i] : "?";
}

enum class SurvivalGoal : std::int32_t {
    NumberOfEnemies = 0, // kill enemiesToKill of the enemies sent
    Time = 1,            // stay alive for duration seconds
};

struct WaveBit {
    EnemyType enemyType = EnemyType::None;
    float timeToNextSpawn = 0; // pause after this spawn, seconds
    int spawnPointIndex = 0;   // into the wave controller's spawn points
};

struct WaveData {
    float timeBeforeStart = 0;
    int maxEnemiesInStage = 1;
    SurvivalGoal survivalGoal = SurvivalGoal::NumberOfEnemies;
    int enemiesToKill = 1;
    float duration = 5;
    std::vector<WaveBit> waves;
};

} // namespace game
