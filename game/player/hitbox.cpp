/*
 * Turns trigger contacts into damage and moves projectiles. A contact is filtered by the other
 * object's tag, then goes either to the player's life, guarded by alreadyHit, or to an enemy,
 * guarded by the list of those already struck. A routine lifts the player's guard again. Aiming
 * and flight meet only in shootingAngle: the snapping methods write it, and the physics step reads
 * it to choose the axes to move along.
 */
#include "game/player/hitbox.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/foundation/global_values.h"
#include "game/player/player_life.h"

#include <algorithm>

namespace game {
namespace {
bool between(float a, float low, float high) {
    return low < a && a < high;
}
} // namespace

bool Hitbox::OwnerIs(EnemyKind kind) const {
    const EnemyHitTarget* owner = enemy.get();
    return owner && owner->GetKind() == kind;
}

bool Hitbox::IsProyectile() const {
    return OwnerIs(EnemyKind::RangedA) || OwnerIs(EnemyKind::RangedB);
}

void Hitbox::ResetStatus() {
    if (enemiesAlreadyHit) enemiesAlreadyHit->clear();
}

void Hitbox::onTriggerBegin(const engine::Contact& contact) {
    // A contact may name no collider; its object is then taken directly.
    engine::GameObject* other =
        contact.otherCollider ? &contact.otherCollider->gameObject() : contact.otherObject;
    if (!other) return;
    // A projectile is spent on the first contact, whatever it touched.
    if (IsProyectile()) engine().destroy(gameObject());
    // A projectile gets here too, so the contact that spends it still deals its damage.
    const std::string tag = other->tag;
    // Leaving here keeps alreadyHit untouched: scenery outside the list neither takes damage nor
    // uses up the hit.
    if (std::find(tagsToHit.begin(), tagsToHit.end(), tag) == tagsToHit.end()) return;
    const engine::Vec3 here = transform().position();
    if (tag == GlobalValues::playerHurtbox_tag) {
        if (!alreadyHit) {
            if (auto* life = other->getComponent<PlayerLife>()) life->TakeDamage(1, here);
            if (OwnerIs(EnemyKind::MinionB)) engine().destroy(gameObject());
        }
    } else if (tag == GlobalValues::enemy_tag) {
        if (!enemiesAlreadyHit) enemiesAlreadyHit.emplace();
        EnemyHitTarget* struck = other->getComponent<EnemyHitTarget>();
        // Compares the component, not the contact, so an enemy touched through two colliders of
        // one object loses 1 only once.
        const bool hitBefore = std::any_of(enemiesAlreadyHit->begin(), enemiesAlreadyHit->end(),
                                           [struck](const auto& e) { return e.get() == struck; });
        if (struck && !hitBefore) {
            struck->TakeHit(1, here);
            enemiesAlreadyHit->emplace_back(struck);
        }
    }
    // Breakables are told by the level objects once they exist; the hit still counts here.
    SetAlreadyHit(true, tag);
}

void Hitbox::SetAlreadyHit(bool _value, const std::string& _hitTag) {
    engine::log::message(gameObject().name + " alreadyHit: " + (_value ? "True" : "False"));
    alreadyHit = _value;
    if (_value && _hitTag == GlobalValues::playerHurtbox_tag && gameObject().activeInHierarchy())
        startRoutine(ResetAlreadyHit());
}

engine::Routine Hitbox::ResetAlreadyHit() {
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    // With false as the value, this call cannot start another reset.
    SetAlreadyHit(false, "");
}

void Hitbox::SetShootingAngle(float angle) {
    const bool noLeft = enemy && enemy->GetCantShootLeft();
    const bool noRight = enemy && enemy->GetCantShootRight();
    if (noLeft && noRight)
        NoSidesShootingAngle(angle);
    else if (noLeft)
        NoLeftShootingAngle(angle);
    else if (noRight)
        NoRightShootingAngle(angle);
    else
        NormalShootingAngle(angle);
}

// Each direction owns the quarter around it: 330 and 20 both give 0, 100 gives 90.
void Hitbox::NormalShootingAngle(float angle) {
    if (angle > 315 || angle < 45)
        shootingAngle = 0;
    else if (between(angle, 45, 135))
        shootingAngle = 90;
    else if (between(angle, 135, 225))
        shootingAngle = 180;
    else if (between(angle, 225, 315))
        shootingAngle = 270;
}

// The left quarter is shared out between up and down at 180: an aim of 170 gives 90, one of 200
// gives 270.
void Hitbox::NoLeftShootingAngle(float angle) {
    if (angle > 315 || angle < 45)
        shootingAngle = 0;
    else if (between(angle, 45, 180))
        shootingAngle = 90;
    else if (angle >= 180 && angle < 315)
        shootingAngle = 270;
}

// The right quarter is split at 0 instead: an aim of 20 gives 90, one of 350 gives 270.
void Hitbox::NoRightShootingAngle(float angle) {
    if (angle >= 0 && angle < 135)
        shootingAngle = 90;
    else if (between(angle, 135, 225))
        shootingAngle = 180;
    else if (angle > 225)
        shootingAngle = 270;
}

void Hitbox::NoSidesShootingAngle(float angle) {
    shootingAngle = angle < 180 ? 90.f : 270.f;
}

void Hitbox::Proyectile() {
    if (!IsProyectile()) return;
    // At speed 15 and a physics step of 0.02 s this is 0.3 units.
    const float step = ArrowSpeed * engine::gameTime().physicsDelta;
    engine::Vec2 move{0, 0};
    const int angle = static_cast<int>(shootingAngle);
    // The switch needs a whole number, so an angle such as 90.5 moves nothing rather than being
    // cut to 90.
    if (static_cast<float>(angle) != shootingAngle || angle % 45 != 0) return;
    switch (angle) {
    case 0:
        move = {step, 0};
        break;
    case 45:
        // Diagonals take the full step on both axes, so they cover about 1.41 times the distance
        // of a straight shot.
        move = {step, step};
        break;
    case 90:
        move = {0, step};
        break;
    case 135:
        move = {-step, step};
        break;
    case 180:
        move = {-step, 0};
        break;
    case 225:
        move = {-step, -step};
        break;
    case 270:
        move = {0, -step};
        break;
    case 315:
        move = {step, -step};
        break;
    // Multiples of 45 outside 0 to 315, such as 360 or -45, end here without moving.
    default:
        return;
    }
    transform().translate(engine::Vec3(move, 0));
}

} // namespace game
