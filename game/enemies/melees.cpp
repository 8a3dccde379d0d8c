/*
 * Looks up the strike numbers for its type at creation, hands them to the EnemyAttacks on the same
 * object, then polls every frame and starts an attack when the enemy is free and has a player to
 * hit.
 */
#include "game/enemies/melees.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_attacks.h"

namespace game {

void Melees::onCreate() {
    switch (type) {
    case MeleeType::Combo:
        hitboxSize = {2, 1}, hits = 3, initialCooling = 0.3f;
        break;
    case MeleeType::Mid:
        hitboxSize = {3, 1.5f}, hits = 1, initialCooling = 0.4f;
        break;
    case MeleeType::Long:
        hitboxSize = {12, 2}, hits = 1, initialCooling = 0.05f;
        break;
    }
    attacks = gameObject().getComponent<EnemyAttacks>();
    if (attacks)
        attacks->SetAttackData(hitboxSize, hits, initialCooling);
    else
        engine::log::error("Melees on '" + gameObject().name + "' finds no EnemyAttacks; it never attacks");
}

void Melees::onUpdate() {
    // Without an EnemyAttacks, or while it has no Enemy, the pointer is null and the frame passes
    // without an attack.
    Enemy* enemy = attacks ? attacks->GetEnemy() : nullptr;
    if (enemy && !enemy->GetIsAttacking() && enemy->GetPlayerToHit()) attacks->Attack();
}

} // namespace game
