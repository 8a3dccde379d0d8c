/*
 * Ties one enemy's companions together and holds what they share. onCreate finds them, links them
 * back and records the starting place; afterwards their reports arrive through the On... methods,
 * which pass them on as animations, stuns and knockback. Death ends with the object switched off
 * rather than destroyed, so ResetPos can put the same enemy back in play. Companions are tested
 * before use, so an enemy lacking one skips that part of the work.
 */
#include "game/enemies/enemy.h"

#include "engine/anim/animator.h"
#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/enemy_animations.h"
#include "game/enemies/enemy_attacks.h"
#include "game/enemies/enemy_behaviours.h"
#include "game/enemies/enemy_life.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/field_of_view.h"
#include "game/foundation/global_values.h"
#include "game/player/player.h"

namespace game {

namespace {
const char* kindName(EnemyKind k) {
    // Indexed by the enum's value, so this table has to follow the order of EnemyKind and grow
    // with it.
    static const char* const names[] = {"MinionA", "MinionB", "MinionC",   "MinionHonda",
                                        "EscudoA", "EscudoB", "LanzaA",    "LanzaB",
                                        "RangedA", "RangedB", "ParabolaA", "ParabolaB"};
    return names[static_cast<int>(k)];
}
} // namespace

void Enemy::onCreate() {
    engine::GameObject& o = gameObject();
    if (engine::GameObject* visual = o.findChild("EnemyAnimator")) {
        animationObject = visual;
        // This is a world position, while initialPos below is local; ResetPos restores each in its
        // own space.
        animationInitialPos = engine::Vec2(visual->transform().position());
    }
    if (hordeMode)
        if (engine::GameObject* p = GetPlayer())
            facingSide = p->transform().position().x <= transform().position().x;
    initialPos = engine::Vec2(transform().localPosition());
    // Saved after the horde-mode choice, so a reset returns to the side picked there and not to
    // the authored one.
    initialFacingSide = facingSide;
    movement = o.getComponent<EnemyMovement>();
    animations = o.getComponent<EnemyAnimations>();
    if (!animations) animations = o.getComponentInChildren<EnemyAnimations>(true);
    attacks = o.getComponent<EnemyAttacks>();
    life = o.getComponent<EnemyLife>();
    if (movement) movement->SetEnemy(this);
    if (animations) {
        animations->SetEnemy(this);
        animations->SetFacingSide(facingSide); // an enemy that never turns still shows its side
    }
    if (attacks) attacks->SetEnemy(this);
    if (life) life->SetEnemy(this);

    // Gathers the gaps into one log line. EnemyAnimations is not among them because it is
    // optional.
    std::string missing;
    if (!data) missing += " data";
    if (!movement) missing += " EnemyMovement";
    if (!attacks) missing += " EnemyAttacks";
    if (!life) missing += " EnemyLife";
    if (!fieldOfView) missing += " fieldOfView";
    if (!animationObject) missing += " 'EnemyAnimator' child";
    if (!missing.empty())
        engine::log::error("Enemy '" + o.name + "' lacks" + missing + "; what needs it is skipped");
    ChangeSkin(); // the authored skin picks its controller, as the editor's skin button would
    stateWriter_ = engine::runStateWriters().add([this](engine::Json& state) { writeState(state); }, this);
}

void Enemy::onStart() {
    startPlayerWait();
}

void Enemy::startPlayerWait() {
    startRoutine(WaitForPlayer());
}

engine::Routine Enemy::WaitForPlayer() {
    // The player hub may be created after this enemy, so the routine waits for it. Until then
    // GetPlayer falls back from the authored reference to the hub itself.
    co_await engine::waitUntil([] { return static_cast<bool>(Player::Instance); });
    player = &Player::Instance->gameObject();
}

void Enemy::onDisable() {
    // An attack cut short by switching the object off would otherwise still count as under way
    // when the enemy is revived.
    isAttacking = false;
}

void Enemy::onDestroy() {
    engine::runStateWriters().remove(stateWriter_);
}

engine::GameObject* Enemy::GetPlayer() const {
    if (player) return player.get();
    return Player::Instance ? &Player::Instance->gameObject() : nullptr;
}

void Enemy::SetFacingSide(bool _facingSide) {
    facingSide = _facingSide;
    if (!facingPointer) {
        engine::GameObject& marker = engine().createObject(GlobalValues::facingPointer_name);
        marker.transform().setLocalScale({0.1f, 0.1f, 0.1f});
        facingPointer = &marker;
    }
    // The marker is placed in world space, one unit to the faced side, then made a child again so
    // it follows the enemy. For an enemy at x = 4, facing left puts it at 3 and facing right at 5.
    facingPointer->setParent(nullptr);
    facingPointer->transform().setPosition(transform().position() +
                                           engine::Vec3(facingSide ? 1.f : -1.f, 0, 0));
    facingPointer->setParent(&gameObject());
    if (animations) animations->SetFacingSide(facingSide);
}

void Enemy::OnMove() {
    if (animations) animations->AnimWalk();
}

void Enemy::OnRush() {
    if (animations) animations->AnimRush();
}

void Enemy::OnIdle() {
    if (animations) animations->AnimIdle();
}

void Enemy::OnStartImmunity() {
    if (animations) animations->StartDamageBlink();
}

void Enemy::OnFinishImmunity() {
    if (animations) animations->StopDamageBlink();
    if (movement) movement->ResetCollider();
}

void Enemy::OnAttackPerformed(int whereTo) {
    // Attacks reported in the air get neither an animation nor the movement stop.
    if (!GetIsGrounded()) return;
    if (animations) {
        // whereTo selects the animation: 0 is the plain attack, 1 shoots up, 2 shoots down. Other
        // values play nothing, yet the movement stop below still applies.
        if (whereTo == 2)
            animations->AnimShootDown();
        else if (whereTo == 1)
            animations->AnimShootUp();
        else if (whereTo == 0)
            animations->AnimAttack();
    }
    if (stopOnGroundAttack && movement) {
        movement->setEnabled(false);
        startRoutine(Debug_SimulateAttackInterval());
    }
}

// Gives movement back one second after OnAttackPerformed switched it off.
engine::Routine Enemy::Debug_SimulateAttackInterval() {
    co_await engine::waitSeconds(1);
    if (movement) movement->setEnabled(true);
}

void Enemy::OnAttackFinalized() {
    if (animations) animations->AnimThrow();
}

void Enemy::OnTakeDamage(float _damageKnockback, engine::Vec3 _attackerPosition) {
    // The stun flag is kept by EnemyLife, which is where GetIsStunned reads it; movement handles
    // the push itself.
    if (life) life->SetIsStunned(true);
    if (movement) movement->KnockBackAndStun(_damageKnockback, _attackerPosition);
    if (animations) animations->AnimHurt();
}

void Enemy::OnDie() {
    Die();
}

void Enemy::Die() {
    startRoutine(DieRoutine());
}

engine::Routine Enemy::DieRoutine() {
    if (animations) {
        animations->StartDamageBlink();
        animations->AnimHurt();
    }
    // Leaves half a second for the hurt animation and the blink to be seen before the enemy
    // disappears.
    co_await engine::waitSeconds(0.5f);
    // Deactivating stops this routine once it next waits, so the event is still raised.
    gameObject().setActive(false);
    if (OnDie_Event.hasListeners()) OnDie_Event.raise(this);
}

bool Enemy::GetIsStunned() const {
    return life && life->GetIsStunned();
}

bool Enemy::GetIsGrounded() const {
    return movement && movement->GetIsGrounded();
}

float Enemy::GetStunTime() const {
    return life ? life->GetStunTime() : 0.f;
}

void Enemy::SetChinampaOn(float timeToDisappear) {
    chinampa = true;
    // Half of the given time is stored: 3 seconds become 1.5.
    chinampaTime = timeToDisappear * 0.5f;
}

void Enemy::ResetPos() {
    if (life) life->RecoverHP(life->maxHp);
    transform().setLocalPosition({initialPos.x, initialPos.y, 0});
    // Set after the enemy itself has moved, because moving the parent carries this child along and
    // would undo a position set earlier.
    if (animationObject) animationObject->transform().setPosition(engine::Vec3(animationInitialPos, 0));
    facingSide = initialFacingSide;
    if (animations) {
        animations->SetFacingSide(facingSide);
        animations->StopDamageBlink();
    }
    if (life) life->SetIsStunned(false);
    // Switches the object back on itself, so callers may reset an enemy that has died without
    // activating it first.
    gameObject().setActive(true);
    if (attacks) attacks->StopCooldown();
    // Sight from before the reset is dropped; the field of view writes it anew.
    playerInSight = false;
}

void Enemy::Kill() {
    if (life) life->Kill();
}

void Enemy::ChangeSkin() {
    if (!data) return;
    engine::Animator* animator = gameObject().getComponentInChildren<engine::Animator>(true);
    if (!animator) return;
    const std::string keyword = skinKeyword(skin);
    const engine::RecordRef<engine::AnimatorController>* chosen = nullptr;
    for (const auto& controller : data->animators)
        if (controller && controller.name.find(keyword) != std::string::npos) chosen = &controller;
    if (!chosen) return;
    animator->controller = *chosen; // also what the animator starts with when it is created after this
    animator->setController(chosen->value);
}

std::optional<EnemyKind> Enemy::GetKind() const {
    if (!data) return std::nullopt;
    return data->type;
}

void Enemy::TakeHit(int _damageAmount, engine::Vec3 _attackerPosition) {
    if (life) life->TakeDamage(_damageAmount, _attackerPosition);
}

// Describes the enemy at rest from the behaviour component it carries, with Estático tested before
// WatchPoint. writeState replaces the answer when something more pressing applies.
std::string Enemy::BehaviourState() const {
    if (gameObject().getComponent<Estático>()) return "standing";
    if (const auto* post = gameObject().getComponent<WatchPoint>())
        return post->GetStop() ? "holding" : "walking";
    return "idle";
}

void Enemy::writeState(engine::Json& state) const {
    const engine::Vec3 p = transform().position();
    const bool alive = life && life->IsAlive();
    std::string behaviour = BehaviourState();
    // The tests run from strongest to weakest: a switched-off object first, then dying, stunned
    // and attacking. An enemy stunned in the middle of an attack is therefore written as
    // "stunned".
    if (!gameObject().activeInHierarchy())
        behaviour = alive ? "inactive" : "dead";
    else if (!alive)
        behaviour = "dying";
    else if (GetIsStunned())
        behaviour = "stunned";
    else if (isAttacking)
        behaviour = "attacking";
    // playerInSight keeps its last value when the object is switched off, so it is combined with
    // activeInHierarchy to avoid reporting a stale sighting.
    engine::Json entry = {
        {"name", gameObject().name}, {"kind", data ? kindName(data->type) : ""},
        {"hp", life ? life->hp : 0}, {"maxHp", life ? life->maxHp : 0},
        {"behaviour", behaviour},    {"seesPlayer", playerInSight && gameObject().activeInHierarchy()},
        {"facingRight", facingSide}, {"position", {p.x, p.y}}};
    if (animations && animations->spriteRenderer) entry["sprite"] = animations->spriteRenderer->sprite.name;
    // The latest shot or stone while it flies.
    if (const engine::GameObject* shot = attacks ? attacks->proyectile.get() : nullptr;
        shot && shot->activeSelf()) {
        const engine::Vec3 at = shot->transform().position();
        entry["projectile"] = {at.x, at.y};
    }
    state["enemies"].push_back(std::move(entry));
}

} // namespace game
