/*
 * Walks the level's list and revives the enemies whose objects are switched off, skipping empty
 * references and active enemies, which keep their place and hit points.
 */
#include "game/enemies/enemies_manager.h"

#include "game/enemies/enemy.h"
#include "game/enemies/enemy_movement.h"

namespace game {

void EnemiesManager::ReviveEnemies() {
    for (const auto& ref : allEnemiesInLevel) {
        Enemy* enemy = ref.get();
        if (!enemy || enemy->gameObject().activeSelf()) continue;
        enemy->ResetPos();
        if (enemy->movement) enemy->movement->SetEnemy(enemy);
        enemy->gameObject().setActive(true);
    }
    resetFlag = true;
}

} // namespace game
