#pragma once
// The enemy hub: it finds the enemy's companions (movement, attacks, life, animations) and links them
// back to itself, keeps the state they share (facing, sight and reach of the player, a wall ahead, an
// attack under way), the starting place used by resets, and turns the companions' reports into
// animations and calls on one another. Patrulla and Rush are kinds of it.
#include "engine/content/load_context.h"
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/enemies/enemy_data.h"
#include "game/foundation/hit_target.h"

#include <string>

namespace game {

class EnemyAnimations;
class EnemyAttacks;
class EnemyLife;
class EnemyMovement;
class FieldOfView;

class Enemy : public EnemyHitTarget {
  public:
    // Authored.
    bool hordeMode = false;
    bool facingSide = false; // true = right (+x)
    bool stopOnGroundAttack = false;
    engine::RecordRef<EnemyData> data;
    engine::Ref<FieldOfView> fieldOfView;
    engine::Ref<engine::GameObject> player; // replaced by the player hub's object once it exists
    EnemySkin skin = EnemySkin::Blue;
    float proyectileLifeTime = 5;
    bool cantShootRight = false;
    bool cantShootLeft = false;
    bool need2TurnWNoGround = false;

    // Companions, found at creation.
    engine::Ref<EnemyMovement> movement;
    engine::Ref<engine::GameObject> animationObject; // the child "EnemyAnimator"
    engine::Ref<EnemyAnimations> animations;         // optional
    engine::Ref<EnemyAttacks> attacks;
    engine::Ref<EnemyLife> life;
    engine::Ref<engine::GameObject> facingPointer; // made on the first facing change

    // Shared state.
    engine::Vec2 initialPos{0, 0}; // local position at creation
    engine::Vec2 animationInitialPos{0, 0};
    bool initialFacingSide = false;
    bool playerInSight = false; // written every frame by the field of view
    bool playerToHit = false;
    bool needToTurn = false;
    bool isAttacking = false;
    bool chinampa = false; // rides a sinking platform
    float chinampaTime = 0;

    engine::Event<Enemy*> OnDie_Event;

    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

    bool GetFacingSide() const { return facingSide; }
    void SetFacingSide(bool _facingSide);

    // Reports.
    void OnMove();
    void OnRush();
    void OnIdle();
    void OnFall() {}
    void OnStartImmunity();
    void OnFinishImmunity();
    void OnAttackPerformed(int whereTo);
    void OnAttackFinalized();
    void OnTakeDamage(float _damageKnockback, engine::Vec3 _attackerPosition);
    void OnDie();
    void OnReset() { ResetPos(); }

    // State.
    bool GetIsStunned() const;
    bool GetIsAttacking() const { return isAttacking; }
    void SetIsAttacking(bool _value) { isAttacking = _value; }
    bool GetIsGrounded() const;
    FieldOfView* GetFieldOfView() const { return fieldOfView.get(); }
    bool GetPlayerInSight() const { return playerInSight; }
    void SetPlayerInSight(bool _value) { playerInSight = _value; }
    bool GetPlayerToHit() const { return playerToHit; }
    void SetPlayerToHit(bool _value) { playerToHit = _value; }
    bool GetNeedToTurn() const { return needToTurn; }
    void SetNeedToTurn(bool _value) { needToTurn = _value; }
    // The authored player, else the player hub's object.
    engine::GameObject* GetPlayer() const;
    const EnemyData* GetData() const { return data.value.get(); }
    bool GetHordeMode() const { return hordeMode; }
    float GetStunTime() const;
    float GetProyectileLifeTime() const { return proyectileLifeTime; }
    bool GetInitialOrientation() const { return initialFacingSide; }
    engine::Vec2 GetInitialPosition() const { return initialPos; }
    bool GetNeed2TurnWNoGround() const { return need2TurnWNoGround; }
    void SetChinampaOn(float timeToDisappear);
    bool GetChinampa() const { return chinampa; }
    float GetChinampaTime() const { return chinampaTime; }

    virtual void ResetPos();
    void Kill();
    void ChangeSkin();
    void BeforeDead() { gameObject().setActive(false); }
    // Starts the die routine (the killing blow's path).
    void Die();

    // What the hitboxes ask.
    std::optional<EnemyKind> GetKind() const override;
    bool GetCantShootLeft() const override { return cantShootLeft; }
    bool GetCantShootRight() const override { return cantShootRight; }
    void TakeHit(int _damageAmount, engine::Vec3 _attackerPosition) override;

    bool IsArcher() const { return is(isArcherKind); }
    bool ItShoots() const { return is(shootsKind); }
    bool IsLanza() const { return is(isLanzaKind); }
    bool IsRush() const { return is(isRushKind); }
    bool IsHonda() const { return is(isHondaKind); }
    bool DataExist() const { return static_cast<bool>(data); }

    // What the run's state file says of this enemy's behaviour.
    virtual std::string BehaviourState() const;

  protected:
    bool is(bool (*kind)(EnemyKind)) const { return data && kind(data->type); }
    void startPlayerWait();

  private:
    engine::Routine WaitForPlayer();
    engine::Routine Debug_SimulateAttackInterval();
    engine::Routine DieRoutine();
    void writeState(engine::Json& state) const;

    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
