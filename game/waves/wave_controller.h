#pragma once
// Runs a defense room: enemies made from the templates of their kinds at the authored spawn points, in
// the authored order and never more alive than the cap, until the goal is met (enough kills, or time
// survived). Then the rest are removed, the camera walls open, the go-arrow shows and the music returns.
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/levels/wave_data.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class Enemy;

struct EnemyItem {
    std::string itemName; // the name of enemyType
    EnemyType enemyType = EnemyType::None;
    engine::TemplateRef prefab;

    void SetName();
};

class WaveController : public engine::Component {
  public:
    inline static engine::Ref<WaveController> Instance; // set on creation

    bool playOnStart = false;
    engine::Ref<engine::GameObject> goArrow;
    engine::RecordRef<WaveData> data; // replaced by every SpawnEnemies
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    std::vector<EnemyItem> enemyItems; // at most one per kind

    // Runtime state.
    std::map<EnemyType, engine::TemplateRef> enemyDic;
    bool dictionaryIsReady = false;
    float timeElapsed = 0;
    int enemiesKilled = 0;
    std::vector<engine::Ref<Enemy>> spawnedEnemies;
    bool ongoingWave = false;

    void SpawnEnemies(engine::RecordRef<WaveData> _data);
    // The goal check; a met goal removes the enemies, opens the walls and shows the arrow.
    bool GoalIsReached();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine SpawnRoutine();
    engine::Routine Timer();
    void RestartWave();
    void ClearSpawnedEnemies();
    void StopSpawnEnemies();
    void ShowArrowIndicator();
    void HideArrowIndicator();
    const engine::TemplateRef* GetEnemyObjectByType(EnemyType _type) const;
    Enemy* Spawn(const WaveBit& _bit);
    void RemoveDeadEnemy(Enemy* _enemy);

    engine::RoutineHandle spawnEnemies_cr;
    engine::RoutineHandle timer_cr; // ended with its run: a restart must not count twice
    engine::ListenerId reviveListener_ = 0, nextRoomListener_ = 0, stateWriter_ = 0;
    std::map<const Enemy*, engine::ListenerId> dieListeners_;
};

} // namespace game
