/*
 * Describes the enemy types to the engine's type registry, pairing text names with enumerators,
 * fields and methods. Three enemy classes share one list of inherited members through a template
 * and then add their own; the other components are described in single chains. The names are plain
 * strings that the compiler does not compare with the members, so renaming a member in C++ leaves
 * its registered name as it was, and the two can drift apart.
 */
#include "game/enemies/register_enemies.h"

#include "engine/content/registry.h"
#include "engine/render/render_codecs.h"
#include "game/enemies/enemies_manager.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_animations.h"
#include "game/enemies/enemy_attacks.h"
#include "game/enemies/enemy_behaviours.h"
#include "game/enemies/enemy_life.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/field_of_view.h"
#include "game/enemies/hitbox_expiry.h"
#include "game/enemies/melees.h"
#include "game/enemies/parabolic.h"
#include "game/enemies/patrulla.h"
#include "game/enemies/proyectile.h"
#include "game/enemies/rush.h"
#include "game/player/player.h"

namespace game {

namespace {
// Each enemy class is registered as a type of its own, and nothing here tells the registry that
// Patrulla and Rush derive from Enemy, so the shared members are listed again for each T. A member
// added to this list reaches all three. Because the pointers are taken through T, a member that T
// redeclares is the one that gets registered.
template <class T> void hubFields(engine::TypeRegistry::Builder<T>& b) {
    b.field("hordeMode", &T::hordeMode)
        .field("facingSide", &T::facingSide)
        .field("stopOnGroundAttack", &T::stopOnGroundAttack)
        .field("data", &T::data)
        .field("fieldOfView", &T::fieldOfView)
        .field("player", &T::player)
        .field("skin", &T::skin)
        .field("proyectileLifeTime", &T::proyectileLifeTime)
        .field("cantShootRight", &T::cantShootRight)
        .field("cantShootLeft", &T::cantShootLeft)
        .field("need2TurnWNoGround", &T::need2TurnWNoGround)
        .method("OnMove", &T::OnMove)
        .method("OnRush", &T::OnRush)
        .method("OnIdle", &T::OnIdle)
        .method("OnFall", &T::OnFall)
        .method("OnAttackFinalized", &T::OnAttackFinalized)
        .method("OnDie", &T::OnDie)
        .method("OnReset", &T::OnReset)
        .method("Kill", &T::Kill)
        .method("ChangeSkin", &T::ChangeSkin)
        .method("BeforeDead", &T::BeforeDead)
        .method("SetChinampaOn", &T::SetChinampaOn);
}
} // namespace

void registerEnemies(engine::TypeRegistry& registry) {
    // Each entry pairs a name with an enumerator, so the order of the lines carries no meaning and
    // the number comes from the enum itself. An enumerator added to EnemyKind has no name here
    // until it gets a line. The registered key differs from the C++ type name, unlike the two
    // attack enumerations further down.
    registry.enumeration<EnemyKind>("EnemyAnimations.type", {{"MinionA", EnemyKind::MinionA},
                                                             {"MinionB", EnemyKind::MinionB},
                                                             {"MinionC", EnemyKind::MinionC},
                                                             {"MinionHonda", EnemyKind::MinionHonda},
                                                             {"EscudoA", EnemyKind::EscudoA},
                                                             {"EscudoB", EnemyKind::EscudoB},
                                                             {"LanzaA", EnemyKind::LanzaA},
                                                             {"LanzaB", EnemyKind::LanzaB},
                                                             {"RangedA", EnemyKind::RangedA},
                                                             {"RangedB", EnemyKind::RangedB},
                                                             {"ParabolaA", EnemyKind::ParabolaA},
                                                             {"ParabolaB", EnemyKind::ParabolaB}});
    registry.enumeration<EnemySkin>("EnemyAnimations.skin", {{"Blue", EnemySkin::Blue},
                                                             {"Red", EnemySkin::Red},
                                                             {"White", EnemySkin::White},
                                                             {"Yellow", EnemySkin::Yellow},
                                                             {"Spanish", EnemySkin::Spanish},
                                                             {"Variant", EnemySkin::Variant},
                                                             {"Purple", EnemySkin::Purple},
                                                             {"Black", EnemySkin::Black}});
    registry.enumeration<MeleeType>(
        "MeleeType", {{"Combo", MeleeType::Combo}, {"Mid", MeleeType::Mid}, {"Long", MeleeType::Long}});
    // These four names also occur in EnemyKind, but the enumerations are separate and their
    // numbers need not agree: here RangedA is 0.
    registry.enumeration<ProyectileType>("ProyectileType", {{"RangedA", ProyectileType::RangedA},
                                                            {"RangedB", ProyectileType::RangedB},
                                                            {"ParabolaA", ProyectileType::ParabolaA},
                                                            {"ParabolaB", ProyectileType::ParabolaB}});

    // A record rather than a component: a group of values with no life-cycle calls of its own.
    registry.record<EnemyData>("EnemyData")
        .field("type", &EnemyData::type)
        .field("life", &EnemyData::life)
        .field("speed", &EnemyData::speed)
        .field("fieldOfView", &EnemyData::fieldOfView)
        .field("distanceOfView", &EnemyData::distanceOfView)
        .field("distanceOfHit", &EnemyData::distanceOfHit)
        .field("cooldownTime", &EnemyData::cooldownTime)
        .field("animators", &EnemyData::animators);

    // The builder needs a variable because hubFields takes it by non-const reference, which cannot
    // bind to the temporary of a chained call.
    auto enemy = registry.component<Enemy>("Enemy");
    hubFields(enemy);
    auto patrulla = registry.component<Patrulla>("Patrulla");
    hubFields(patrulla);
    // Only the authored members are listed; the leg anchor, the timer and the state flags are
    // run-time values that onStart and onUpdate manage. patrolRadius needs to be at least 1: at
    // its default of 0 the test dis >= patrolRadius holds at once, and the enemy turns on every
    // grounded frame of its patrol.
    patrulla.field("enemyMovement", &Patrulla::enemyMovement)
        .field("patrolRadius", &Patrulla::patrolRadius)
        .field("pursuitTime", &Patrulla::pursuitTime)
        .field("particula", &Patrulla::particula)
        .method("Patrullar", &Patrulla::Patrullar)
        .method("StopPatrulla", &Patrulla::StopPatrulla);
    auto rush = registry.component<Rush>("Rush");
    hubFields(rush);
    // The same lower bound of 1 applies to patrolRadius here, since Rush compares whole units in
    // the same way. CompleteMovement is left out because onUpdate calls it by itself.
    rush.field("enemyMovement", &Rush::enemyMovement)
        .field("enemyAttacks", &Rush::enemyAttacks)
        .field("patrolRadius", &Rush::patrolRadius)
        .method("Rushing", &Rush::Rushing)
        .method("StopRushing", &Rush::StopRushing);

    registry.component<EnemyMovement>("EnemyMovement")
        .field("groundCheckHeight", &EnemyMovement::groundCheckHeight);
    // The B types of Proyectile look for this component on their own object and ask it whether the
    // post is reached.
    registry.component<WatchPoint>("WatchPoint")
        .field("enemyMovement", &WatchPoint::enemyMovement)
        .field("enemyAttacks", &WatchPoint::enemyAttacks)
        .field("orientation", &WatchPoint::orientation)
        .field("distance", &WatchPoint::distance);
    // The accented letter is part of both the identifier and the registered string, so the
    // encoding of this source file matters to any lookup by that name.
    registry.component<Estático>("Estático");
    registry.component<FieldOfView>("FieldOfView")
        .field("layerMask", &FieldOfView::layerMask)
        .field("startingAngle", &FieldOfView::startingAngle)
        .method("SetAngle", &FieldOfView::SetAngle);

    // Hitbox size, strike count and wind-up have no entry, because Melees and Proyectile pass them
    // in through SetAttackData when they are created.
    registry.component<EnemyAttacks>("EnemyAttacks")
        .field("hitboxPrefab", &EnemyAttacks::hitboxPrefab)
        .field("proyectilePrefab", &EnemyAttacks::proyectilePrefab)
        .field("sprite", &EnemyAttacks::sprite)
        .field("damageKnockback", &EnemyAttacks::damageKnockback)
        .field("stunTime", &EnemyAttacks::stunTime)
        .method("StopCooldown", &EnemyAttacks::StopCooldown);
    // The type is the one authored choice; onCreate overwrites the size, count and wind-up from
    // it, so values set for those would be lost. The same holds for Proyectile.
    registry.component<Melees>("Melees").field("type", &Melees::type);
    registry.component<Proyectile>("Proyectile").field("type", &Proyectile::type);
    // numberOfPoints and point both have to be set for a preview, as ShowTrayectory returns
    // without dots otherwise. At a spaceBetweenPoints of 0 all dots land on the starting point.
    registry.component<Parabolic>("Parabolic")
        .field("pointer", &Parabolic::pointer)
        .field("origin", &Parabolic::origin)
        .field("point", &Parabolic::point)
        .field("numberOfPoints", &Parabolic::numberOfPoints)
        .field("spaceBetweenPoints", &Parabolic::spaceBetweenPoints)
        .method("ShowThrow", &Parabolic::ShowThrow)
        .method("ShowTrayectory", &Parabolic::ShowTrayectory)
        .method("DestroyPoints", &Parabolic::DestroyPoints);
    registry.component<ParabolicShow>("ParabolicShow")
        .field("enemy", &ParabolicShow::enemy)
        .method("ShowTrayectory", &ParabolicShow::ShowTrayectory)
        .method("HideTrayectory", &ParabolicShow::HideTrayectory);

    // damageKnockback and stunTime are registered on EnemyAttacks as well; they are separate
    // values on separate components, so changing one does not change the other.
    registry.component<EnemyLife>("EnemyLife")
        .field("damageKnockback", &EnemyLife::damageKnockback)
        .field("stunTime", &EnemyLife::stunTime)
        .field("immunityTime", &EnemyLife::immunityTime)
        .field("maxHp", &EnemyLife::maxHp)
        .method("TakeDamageNoAnimation", &EnemyLife::TakeDamageNoAnimation)
        .method("RecoverHP", &EnemyLife::RecoverHP)
        .method("RecoverHPFull", &EnemyLife::RecoverHPFull)
        .method("Kill", &EnemyLife::Kill);
    registry.component<EnemyAnimations>("EnemyAnimations")
        .field("animator", &EnemyAnimations::animator)
        .field("spriteRenderer", &EnemyAnimations::spriteRenderer)
        .method("FinishAttackAnimation", &EnemyAnimations::FinishAttackAnimation)
        .method("AnimIdle", &EnemyAnimations::AnimIdle)
        .method("AnimShoot", &EnemyAnimations::AnimShoot)
        .method("AnimDie", &EnemyAnimations::AnimDie);
    registry.component<EnemiesManager>("EnemiesManager")
        .field("allEnemiesInLevel", &EnemiesManager::allEnemiesInLevel)
        .field("player", &EnemiesManager::player)
        .method("ReviveEnemies", &EnemiesManager::ReviveEnemies);
    // An authored expiry needs a positive value: at the default of 0 the first update that runs
    // takes it to zero or below and destroys the object. Schedule can only shorten an authored
    // value.
    registry.component<HitboxExpiry>("HitboxExpiry").field("remaining", &HitboxExpiry::remaining);
}

} // namespace game
