/*
 * Drives the attacks of four ranged types through the EnemyAttacks on the same object. Creation
 * derives the strike numbers from the type and hands them over; each update then runs the method
 * of that type. The B methods add the post check and fall through to their A counterparts, so a
 * change to an A method reaches both.
 */
#include "game/enemies/proyectile.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_attacks.h"
#include "game/enemies/enemy_behaviours.h"

namespace game {

void Proyectile::onCreate() {
    const bool ranged = type == ProyectileType::RangedA || type == ProyectileType::RangedB;
    // Both ranged types share a long, flat box and a 0.3 s wind-up; both parabola types get a unit
    // box and 0.5 s.
    hitboxSize = ranged ? engine::Vec2(2, 0.25f) : engine::Vec2(1, 1);
    hits = 1;
    initialCooling = ranged ? 0.3f : 0.5f;
    attacks = gameObject().getComponent<EnemyAttacks>();
    if (attacks)
        attacks->SetAttackData(hitboxSize, hits, initialCooling);
    else
        engine::log::error("Proyectile on '" + gameObject().name +
                           "' finds no EnemyAttacks; it never attacks");
    watchPoint = gameObject().getComponent<WatchPoint>();
    // The A types never consult the post, so a missing WatchPoint is an error for the B types
    // alone.
    const bool needsPost = type == ProyectileType::RangedB || type == ProyectileType::ParabolaB;
    if (needsPost && !watchPoint)
        engine::log::error("Proyectile on '" + gameObject().name + "' needs a WatchPoint; it never attacks");
}

void Proyectile::onUpdate() {
    switch (type) {
    case ProyectileType::RangedA:
        RangedA();
        break;
    case ProyectileType::RangedB:
        RangedB();
        break;
    case ProyectileType::ParabolaA:
        ParabolaA();
        break;
    case ProyectileType::ParabolaB:
        ParabolaB();
        break;
    }
}

// A true result also proves that attacks is set, which lets the callers use it without a test of
// their own.
bool Proyectile::ReadyToAttack() const {
    const Enemy* enemy = attacks ? attacks->GetEnemy() : nullptr;
    return enemy && !enemy->GetIsAttacking() && enemy->GetPlayerToHit();
}

bool Proyectile::AtPost() const {
    return watchPoint && watchPoint->GetStop();
}

void Proyectile::RangedA() {
    if (ReadyToAttack()) attacks->Attack();
}

void Proyectile::RangedB() {
    if (AtPost()) RangedA();
}

void Proyectile::ParabolaA() {
    if (!ReadyToAttack()) return;
    attacks->Attack();
    engine::log::message(gameObject().name + "dice: lanzapiedras");
}

void Proyectile::ParabolaB() {
    if (AtPost()) ParabolaA();
}

} // namespace game
