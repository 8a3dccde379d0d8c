#pragma once
// The stats of one enemy kind, an authored record (records/enemies/<kind>.json).
#include "engine/anim/controller.h"
#include "engine/content/references.h"
#include "game/foundation/enemy_kinds.h"

#include <vector>

namespace game {

struct EnemyData {
    EnemyKind type = EnemyKind::MinionA; // the attack, the number of view rays, the projectile handling
    float life = 0;                      // not read: hit points come from EnemyLife.maxHp
    float speed = 0;                     // walking speed, units per second
    float fieldOfView = 0;               // width of the view fan, degrees
    float distanceOfView = 0;            // length of the view rays
    float distanceOfHit = 0;             // length of the reach rays
    float cooldownTime = 0;              // seconds after each attack
    std::vector<engine::RecordRef<engine::AnimatorController>> animators; // one per skin, named by it

    const std::vector<engine::RecordRef<engine::AnimatorController>>& GetAnimatorControllers() const {
        return animators;
    }
    float GetSpeed() const { return speed; }
    float GetLife() const { return life; }
    float GetFieldOfView() const { return fieldOfView; }
    float GetDistanceOfView() const { return distanceOfView; }
    float GetDistanceOfHit() const { return distanceOfHit; }
    EnemyKind Get_Type() const { return type; }
    float GetCooldownTime() const { return cooldownTime; }
};

} // namespace game
