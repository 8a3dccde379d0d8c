#include "game/waves/register_waves.h"

#include "engine/content/registry.h"
#include "game/waves/wave_data.h"

namespace game {

void registerWaves(engine::TypeRegistry& registry) {
    registry.enumeration<EnemyType>("EnemyType", {{"None", EnemyType::None},
                                                  {"MinionA", EnemyType::MinionA},
                                                  {"MinionB", EnemyType::MinionB},
                                                  {"MinionC", EnemyType::MinionC},
                                                  {"Slinger", EnemyType::Slinger},
                                                  {"ShieldA", EnemyType::ShieldA},
                                                  {"ShieldB", EnemyType::ShieldB},
                                                  {"RangedA", EnemyType::RangedA},
                                                  {"RangedB", EnemyType::RangedB},
                                                  {"HeavyPlatform", EnemyType::HeavyPlatform},
                                                  {"Debri", EnemyType::Debri},
                                                  {"Stone", EnemyType::Stone},
                                                  {"Torch", EnemyType::Torch}});
    registry.enumeration<SurvivalGoal>(
        "SurvivalGoal", {{"NumberOfEnemies", SurvivalGoal::NumberOfEnemies}, {"Time", SurvivalGoal::Time}});
    registry.record<WaveBit>("WaveBit")
        .field("enemyType", &WaveBit::enemyType)
        .field("timeToNextSpawn", &WaveBit::timeToNextSpawn)
        .field("spawnPointIndex", &WaveBit::spawnPointIndex);
    registry.record<WaveData>("WaveData")
        .field("timeBeforeStart", &WaveData::timeBeforeStart)
        .field("maxEnemiesInStage", &WaveData::maxEnemiesInStage)
        .field("survivalGoal", &WaveData::survivalGoal)
        .field("enemiesToKill", &WaveData::enemiesToKill)
        .field("duration", &WaveData::duration)
        .field("waves", &WaveData::waves);
}

} // namespace game
