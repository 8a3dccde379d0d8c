/*
 * Runs an enemy's strikes and projectiles as routines. Attack picks the cool-down length and
 * starts AttackRoutine, which waits out the wind-up, branches on the enemy's kind and then starts
 * the cool-down. Shots and throws are routines of their own, so they overlap the cool-down instead
 * of delaying it. Size, hit count and wind-up are read while these run, so SetAttackData has to
 * come first. The member proyectile holds just the latest shot or stone, which is the one the
 * disable and destroy hooks can remove.
 */
#include "game/enemies/enemy_attacks.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/audio_manager.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_animations.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/hitbox_expiry.h"
#include "game/enemies/parabolic.h"
#include "game/foundation/global_values.h"
#include "game/foundation/layers.h"
#include "game/player/hitbox.h"

#include <cmath>

namespace game {

namespace {
constexpr float radiansToDegrees = 57.295776f;
// From the shot's placement to the end of the shoot routine, which then gives it its life time.
constexpr float shotRoutineTail = 1.0f;
// The same for a stone: it equals the last wait in Throw, so the two have to change together.
constexpr float throwRoutineTail = 0.2f;

const std::vector<std::string>& playerHurtboxOnly() {
    static const std::vector<std::string> tags = {GlobalValues::playerHurtbox_tag};
    return tags;
}

// A projectile not yet thrown when its routine is cut short (the enemy switched off) is removed, so
// nothing made for a shot stays behind unseen.
struct UnplacedProyectile {
    engine::Ref<engine::GameObject> object;
    bool placed = false;
    // Runs when the routine's frame goes away, whether it finished or was stopped. Once placed is
    // true the projectile belongs to its expiry and is left alone.
    ~UnplacedProyectile() {
        if (!placed && object) object->engine().destroy(*object);
    }
};
} // namespace

// Outside horde mode a projectile in flight outlives the switch-off. The flag is cleared here
// because the stopped Cooldown routine can no longer do it, and AttackRoutine would refuse every
// later attack.
void EnemyAttacks::onDisable() {
    if (proyectile && enemy && enemy->GetHordeMode()) engine().destroy(*proyectile);
    coolingDown = false;
}

void EnemyAttacks::onDestroy() {
    if (proyectile) engine().destroy(*proyectile);
}

void EnemyAttacks::SetAttackData(engine::Vec2 _hitboxSize, int _hits, float _initialCooling) {
    hitboxSize = _hitboxSize;
    hits = _hits;
    initialCooling = _initialCooling;
}

// AttackRoutine uses the enemy and its data unchecked and relies on this test. An enemy with a
// chinampa takes its cool-down from there instead of from its data.
void EnemyAttacks::Attack() {
    if (!enemy || !enemy->GetData()) return;
    cooldownTime = enemy->GetChinampa() ? enemy->GetChinampaTime() : enemy->GetData()->GetCooldownTime();
    startRoutine(AttackRoutine());
}

engine::Routine EnemyAttacks::AttackRoutine() {
    // A request during the cool-down is dropped, not queued.
    if (coolingDown) co_return;
    enemy->SetIsAttacking(true);
    co_await engine::waitSeconds(initialCooling);
    switch (enemy->GetData()->type) {
    case EnemyKind::MinionB:
        BodyStrike();
        break;
    case EnemyKind::LanzaA:
        // Being airborne uses up a hit without striking, since the ground is checked anew for each
        // one. Three grounded hits take about 3 * (0.3 + 0.01) = 0.93 seconds, and the cool-down
        // starts after them.
        for (int i = 1; i <= hits; ++i) {
            if (enemy->GetIsGrounded()) {
                enemy->OnAttackPerformed(0);
                AudioManager::PlaySFX(ClipId::LanceSiwng);
                co_await engine::waitSeconds(0.3f);
                LanceStrike();
            }
            co_await engine::waitSeconds(0.01f);
        }
        break;
    case EnemyKind::RangedA:
    case EnemyKind::RangedB:
        // Started but not awaited, so the cool-down below begins while the shot is still being
        // prepared.
        startRoutine(Shoot());
        break;
    case EnemyKind::ParabolaA:
    case EnemyKind::ParabolaB:
        startRoutine(Throw());
        break;
    default:
        break;
    }
    cooldown_cr = startRoutine(Cooldown(cooldownTime));
    cooldownStarted_ = true;
}

engine::Routine EnemyAttacks::Cooldown(float seconds) {
    coolingDown = true;
    co_await engine::waitSeconds(seconds);
    coolingDown = false;
    if (enemy) enemy->SetIsAttacking(false);
}

// Ends the cool-down early and does by hand what the stopped routine would have done at its end.
// Before the first cool-down there is nothing to stop and the call changes nothing.
void EnemyAttacks::StopCooldown() {
    if (!cooldownStarted_) return;
    cooldown_cr.stop();
    coolingDown = false;
    if (enemy) enemy->SetIsAttacking(false);
}

// Returns null when the template is missing or the copy fails, so each caller checks the result.
// Strikes pass the enemy as parent, while projectiles pass none and start inactive until they are
// placed.
engine::GameObject* EnemyAttacks::MakeHitbox(engine::GameObject* parent, bool active) {
    if (!hitboxPrefab) {
        engine::log::error("EnemyAttacks on '" + gameObject().name +
                           "' has no hitboxPrefab; the strike is skipped");
        return nullptr;
    }
    engine().beginBatch();
    engine::GameObject* made = engine().instantiate(*hitboxPrefab.get(), parent);
    if (made) made->setActive(active);
    engine().endBatch();
    if (!made) return nullptr;
    // The template's picture only helps to place it in the editor.
    if (auto* mesh = made->getComponent<engine::SpriteRenderer>()) mesh->visible = false;
    if (auto* h = made->getComponent<Hitbox>()) h->SetTagsToHit(playerHurtboxOnly());
    return made;
}

void EnemyAttacks::BodyStrike() {
    engine::GameObject* h = MakeHitbox(&gameObject(), true);
    if (!h) return;
    h->transform().setPosition(transform().position());
    h->transform().setRotation(0);
    h->transform().setLocalScale({3, 4, 0});
    if (auto* hitbox = h->getComponent<Hitbox>()) hitbox->SetEnemy(enemy.get());
    HitboxExpiry::Schedule(*h, strikeHitboxSeconds);
}

void EnemyAttacks::LanceStrike() {
    engine::GameObject* h = MakeHitbox(&gameObject(), true);
    if (!h) return;
    const float side = enemy->GetFacingSide() ? 1.f : -1.f;
    // The hitbox is centred one unit to the side the enemy faces.
    h->transform().setPosition(transform().position() + engine::Vec3(side, 0, 0));
    h->transform().setRotation(0);
    h->transform().setLocalScale({hitboxSize.x, hitboxSize.y, 1});
    HitboxExpiry::Schedule(*h, strikeHitboxSeconds);
}

engine::GameObject* EnemyAttacks::MakeProyectileSprite(engine::GameObject& _proyectile) {
    if (!proyectilePrefab) return nullptr;
    engine::GameObject* picture = engine().instantiate(*proyectilePrefab.get(), &_proyectile);
    if (!picture) return nullptr;
    if (auto* r = picture->getComponent<engine::SpriteRenderer>()) r->sprite = sprite;
    // The quarter turn is local and adds to the projectile's rotation: a picture authored at 0
    // degrees sits at -90, and a shot turned to 90 shows it at 0.
    picture->transform().setLocalRotation(picture->transform().localRotation() - 90);
    return picture;
}

void EnemyAttacks::ExpireCurrentProyectile() {
    if (proyectile) HitboxExpiry::Schedule(*proyectile, enemy->GetProyectileLifeTime());
}

engine::Routine EnemyAttacks::Shoot() {
    if (!enemy->GetIsGrounded()) {
        ExpireCurrentProyectile();
        co_return;
    }
    UnplacedProyectile shot{MakeHitbox(nullptr, false)};
    if (!shot.object) co_return;
    proyectile = shot.object;
    shot.object->setLayer(GameLayers::of(engine()).proyectile);
    auto* hitbox = shot.object->getComponent<Hitbox>();
    float angle = 0;
    if (hitbox) {
        hitbox->SetEnemy(enemy.get());
        if (engine::GameObject* p = enemy->GetPlayer())
            hitbox->SetShootingAngle(PendienteRecta(engine::Vec2(p->transform().position())));
        // The angle is read back from the hitbox, and the exact comparisons below depend on the
        // value it returns. Any other angle neither turns the enemy nor reports an attack. Without
        // a Hitbox it stays 0, a shot to the right.
        angle = hitbox->GetShootingAngle();
    }
    if (angle == 0) {
        enemy->SetFacingSide(true);
        enemy->OnAttackPerformed(0);
    } else if (angle == 90) {
        enemy->OnAttackPerformed(1);
    } else if (angle == 180) {
        enemy->SetFacingSide(false);
        enemy->OnAttackPerformed(0);
    } else if (angle == 270) {
        enemy->OnAttackPerformed(2);
    }
    co_await engine::waitSeconds(shotPlacementDelay);
    // The projectile may have been destroyed during the wait.
    if (!shot.object) co_return;
    proyectileSprite = MakeProyectileSprite(*shot.object);
    engine::Transform& t = shot.object->transform();
    t.setPosition(transform().position());
    t.setRotation(angle);
    // Switched on only after position and rotation are set, so it does not appear anywhere else
    // first.
    shot.object->setActive(true);
    shot.placed = true;
    // Scheduled now rather than at the routine's end, so the shot still expires if the routine is
    // stopped. With a life time of 2 it ends 1 + 2 = 3 seconds after placement.
    HitboxExpiry::Schedule(*shot.object, shotRoutineTail + enemy->GetProyectileLifeTime());
    AudioManager::PlaySFX(ClipId::SwingRock);
    co_await engine::waitSeconds(0.5f);
    if (enemy->animations) enemy->animations->AnimThrow();
    co_await engine::waitSeconds(0.5f);
    if (enemy->animations) enemy->animations->AnimIdle();
}

// Throws along the aim of the sibling Parabolic. Force and direction are copied before the wind-up
// wait, so the stone flies where the aim pointed when the throw began, even if the aim changes
// meanwhile.
engine::Routine EnemyAttacks::Throw() {
    if (!enemy->GetIsGrounded()) {
        ExpireCurrentProyectile();
        co_return;
    }
    Parabolic* aim = gameObject().getComponent<Parabolic>();
    if (!aim) {
        engine::log::error("Thrower '" + gameObject().name + "' has no Parabolic; the throw is skipped");
        co_return;
    }
    UnplacedProyectile stone{MakeHitbox(nullptr, false)};
    if (!stone.object) co_return;
    proyectile = stone.object;
    stone.object->setLayer(GameLayers::of(engine()).proyectile);
    stone.object->addComponent<engine::Rigidbody2D>();
    proyectileSprite = MakeProyectileSprite(*stone.object);
    if (proyectileSprite) proyectileSprite->transform().setLocalScale({1, 1, 1});
    const float launchForce = aim->GetLaunchForce();
    const engine::Vec2 direction = aim->GetDirection();
    enemy->OnAttackPerformed(0);
    enemy->SetFacingSide(direction.x >= 0);
    co_await engine::waitSeconds(throwDelay);
    if (!stone.object) co_return;
    engine::Transform& t = stone.object->transform();
    t.setPosition(transform().position());
    t.setRotation(0);
    t.setLocalScale({hitboxSize.x, hitboxSize.y, 1});
    stone.object->setActive(true);
    stone.placed = true;
    if (auto* body = stone.object->getComponent<engine::Rigidbody2D>())
        body->setVelocity(direction * launchForce);
    HitboxExpiry::Schedule(*stone.object, throwRoutineTail + enemy->GetProyectileLifeTime());
    AudioManager::PlaySFX(ClipId::SwingRock);
    co_await engine::waitSeconds(0.2f);
    if (enemy->animations) enemy->animations->AnimIdle();
    aim->direction = {0, 0};
}

// The arctangent of the slope cannot tell opposite quadrants apart, so the signs of dx and dy
// choose the correction: (-1, 1) gives 180 - 45 = 135, (-1, -1) gives 45 + 180 = 225 and (1, -1)
// gives 360 - 45 = 315. The axes are handled first, which avoids dividing by zero and yields
// exactly 0, 90, 180 or 270.
float EnemyAttacks::PendienteRecta(engine::Vec2 point) const {
    const engine::Vec3 here = transform().position();
    const float dx = point.x - here.x;
    const float dy = point.y - here.y;
    if (dx == 0 && dy == 0) return 0;
    if (dy == 0) return dx < 0 ? 180.f : 0.f;
    if (dx == 0) return dy < 0 ? 270.f : 90.f;
    const float r = std::atan(dy / dx) * radiansToDegrees;
    if (dx > 0 && dy < 0) return 360 - std::fabs(r);
    if (dx < 0 && dy > 0) return 180 - std::fabs(r);
    if (dx < 0 && dy < 0) return std::fabs(r) + 180;
    return r;
}

} // namespace game
