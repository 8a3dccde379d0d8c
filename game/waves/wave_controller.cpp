/*
 * Runs a wave of enemies: it spawns the entries of a WaveData in order, over and over, until a
 * kill or time goal is met. SpawnRoutine does the spawning and Timer counts the seconds beside it,
 * both asking GoalIsReached, which also carries out the ending. Each spawned enemy is held in
 * spawnedEnemies, which limits how many stand on stage, and in dieListeners_, through which its
 * death is counted. A revive during a wave clears the stage and starts the same data again.
 */
#include "game/waves/wave_controller.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/audio/audio_manager.h"
#include "game/camera/camera_follow.h"
#include "game/enemies/enemy.h"
#include "game/foundation/shared_events.h"
#include "game/player/player.h"

#include <algorithm>

namespace game {

void EnemyItem::SetName() {
    itemName = EnemyTypeName(enemyType);
}

void WaveController::onCreate() {
    Instance = engine::Ref<WaveController>(this);
    // If two items share an enemy type, the later one's prefab is used. The flag set after the
    // loop is what SpawnRoutine waits for before it looks up a template.
    for (const EnemyItem& item : enemyItems)
        enemyDic[item.enemyType] = item.prefab;
    dictionaryIsReady = true;
}

void WaveController::onStart() {
    if (!playOnStart) return;
    StopSpawnEnemies();
    spawnEnemies_cr = startRoutine(SpawnRoutine());
}

void WaveController::onEnable() {
    reviveListener_ = Player::OnRevive_Event.add([this] { RestartWave(); }, this);
    nextRoomListener_ = FlowEvents::OnGoToNextRoom.add([this] { HideArrowIndicator(); }, this);
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            state["waves"] = {{"ongoingWave", ongoingWave},
                              {"enemiesKilled", enemiesKilled},
                              {"alive", spawnedEnemies.size()},
                              {"timeElapsed", timeElapsed},
                              {"arrowShown", goArrow && goArrow->activeSelf()}};
        },
        this);
}

void WaveController::onDisable() {
    Player::OnRevive_Event.remove(reviveListener_);
    FlowEvents::OnGoToNextRoom.remove(nextRoomListener_);
    engine::runStateWriters().remove(stateWriter_);
}

void WaveController::SpawnEnemies(engine::RecordRef<WaveData> _data) {
    StopSpawnEnemies();
    data = std::move(_data);
    spawnEnemies_cr = startRoutine(SpawnRoutine());
}

// Both routines have to stop: a Timer left over from the old run would add to timeElapsed beside
// the new one, and time would pass twice as fast.
void WaveController::StopSpawnEnemies() {
    spawnEnemies_cr.stop();
    timer_cr.stop();
}

// Null covers both a type with no entry and an entry whose template is empty, so callers need one
// check.
const engine::TemplateRef* WaveController::GetEnemyObjectByType(EnemyType _type) const {
    auto it = enemyDic.find(_type);
    return it == enemyDic.end() || !it->second ? nullptr : &it->second;
}

// Returns null, after logging, when the entry can't be made; SpawnRoutine then moves on without
// waiting. With 3 spawn points, indices 0 to 2 pass, provided that slot isn't empty.
Enemy* WaveController::Spawn(const WaveBit& _bit) {
    const engine::TemplateRef* prefab = GetEnemyObjectByType(_bit.enemyType);
    const bool pointExists = _bit.spawnPointIndex >= 0 &&
                             _bit.spawnPointIndex < static_cast<int>(spawnPoints.size()) &&
                             spawnPoints[static_cast<std::size_t>(_bit.spawnPointIndex)];
    if (!prefab || !pointExists) {
        engine::log::error(gameObject().name + ": WaveController: no " +
                           (prefab ? "spawn point " + std::to_string(_bit.spawnPointIndex)
                                   : std::string("template for ") + EnemyTypeName(_bit.enemyType)) +
                           "; skipping it");
        return nullptr;
    }
    const engine::Vec3 at =
        spawnPoints[static_cast<std::size_t>(_bit.spawnPointIndex)]->transform().position();
    engine::GameObject* made = engine().instantiate(*prefab->get(), at);
    Enemy* enemy = made ? made->getComponent<Enemy>() : nullptr;
    if (!enemy) {
        engine::log::error(gameObject().name + ": WaveController: the template for " +
                           EnemyTypeName(_bit.enemyType) + " makes no Enemy; skipping it");
        // The object was already created, so it is destroyed here; otherwise it would stay in the
        // scene untracked.
        if (made) engine().destroy(*made);
        return nullptr;
    }
    // The list entry counts toward the stage limit, and the stored listener id lets a death or a
    // clear unsubscribe this enemy.
    spawnedEnemies.emplace_back(enemy);
    dieListeners_[enemy] = enemy->OnDie_Event.add([this](Enemy* dead) { RemoveDeadEnemy(dead); }, this);
    return enemy;
}

engine::Routine WaveController::SpawnRoutine() {
    // Counters start from zero on every run, so a restarted wave has to meet its whole goal again.
    timeElapsed = 0;
    enemiesKilled = 0;
    auto mapReady = engine::waitUntil([this] { return dictionaryIsReady; });
    co_await mapReady;
    if (!data) {
        engine::log::message("WaveController needs a WaveData");
        co_return;
    }
    // Set before the opening delay, so a revive during that delay restarts the wave too.
    ongoingWave = true;
    co_await engine::waitSeconds(data->timeBeforeStart);
    // Started after the delay, so timeBeforeStart doesn't count toward a time goal.
    timer_cr = startRoutine(Timer());
    // A copy: the run keeps its course even if the record is replaced meanwhile.
    const std::shared_ptr<const WaveData> wave = data.value;
    // Each turn is one pass over the list, which repeats until the goal is met. The goal is
    // checked again after each wait because kills and time move on meanwhile.
    while (true) {
        if (GoalIsReached()) co_return;
        bool spawned = false;
        for (const WaveBit& bit : wave->waves) {
            if (GoalIsReached()) co_return;
            if (!Spawn(bit)) continue; // reported; the rest of the list goes on
            spawned = true;
            if (GoalIsReached()) co_return;
            co_await engine::waitSeconds(bit.timeToNextSpawn);
            if (GoalIsReached()) co_return;
            // With a limit of 3 and 3 enemies alive, this waits until a death takes one off the
            // list. The lambda holds its own share of the record, so the limit stays readable.
            auto roomForMore = engine::waitUntil(
                [this, wave] { return static_cast<int>(spawnedEnemies.size()) < wave->maxEnemiesInStage; });
            co_await roomForMore;
            if (GoalIsReached()) co_return;
        }
        // A pass that made nothing (no entries) waits a frame, so that a time goal can still come.
        if (!spawned) co_await engine::nextFrame();
    }
}

engine::Routine WaveController::Timer() {
    // Checking every frame lets a time goal end the wave while SpawnRoutine is still in a long
    // wait.
    while (!GoalIsReached()) {
        co_await engine::endOfFrame();
        timeElapsed += engine::gameTime().frameDelta;
    }
}

// More than a query: when the goal is met, it also ends the wave, so callers must stop spawning on
// true. Missing data returns true without any of the ending steps. With enemiesToKill at 10, the
// check after the tenth death succeeds.
bool WaveController::GoalIsReached() {
    if (!data) return true;
    bool met = false;
    if (data->survivalGoal == SurvivalGoal::NumberOfEnemies && enemiesKilled >= data->enemiesToKill) {
        engine::log::message("Enemy kills reached!");
        met = true;
    } else if (data->survivalGoal == SurvivalGoal::Time && timeElapsed >= data->duration) {
        engine::log::message("Time reached!");
        met = true;
    }
    if (!met) return false;
    timer_cr.stop();
    ShowArrowIndicator();
    if (CameraFollow* cam = CameraFollow::Instance.get()) cam->ToggleCamWalls(false);
    // Cleared so that RestartWave ignores a later revive.
    ongoingWave = false;
    ClearSpawnedEnemies();
    AudioManager::CrossfadeToPreviousMusic(1, 2);
    return true;
}

// Runs from the enemy's own die event. Unsubscribing keeps a repeated report from counting twice,
// and leaving the list makes room for the next spawn.
void WaveController::RemoveDeadEnemy(Enemy* _enemy) {
    ++enemiesKilled;
    if (auto it = dieListeners_.find(_enemy); it != dieListeners_.end()) {
        _enemy->OnDie_Event.remove(it->second);
        dieListeners_.erase(it);
    }
    std::erase_if(spawnedEnemies, [_enemy](const engine::Ref<Enemy>& e) { return e.get() == _enemy; });
}

void WaveController::ClearSpawnedEnemies() {
    for (engine::Ref<Enemy>& enemy : spawnedEnemies) {
        if (!enemy) continue;
        // A clear is not a kill, even while the enemy's die routine runs.
        if (auto it = dieListeners_.find(enemy.get()); it != dieListeners_.end())
            enemy->OnDie_Event.remove(it->second);
        engine().destroy(enemy->gameObject());
    }
    // Emptied after the loop, which also drops entries of enemies that were already gone and
    // skipped.
    dieListeners_.clear();
    spawnedEnemies.clear();
}

// Spawning stops before the clear so that nothing new joins the stage; the survivors are removed
// without counting as kills.
void WaveController::RestartWave() {
    if (!ongoingWave) return;
    StopSpawnEnemies();
    ClearSpawnedEnemies();
    SpawnEnemies(data);
}

void WaveController::ShowArrowIndicator() {
    if (goArrow) goArrow->setActive(true);
}

void WaveController::HideArrowIndicator() {
    if (goArrow) goArrow->setActive(false);
}

} // namespace game
