#pragma once
// The player hub: the one place through which the rest of the game reaches the player and through
// which the player's own components reach each other. It finds its companions when created, wires
// the input events to movement at most once, switches input and movement off for dialogues and the
// pause, turns the body's reports into animations, and keeps the run-wide protagonist and sword.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/foundation/sides.h"

#include <string>

namespace game {

class PlayerAnimations;
class PlayerAttack;
class PlayerLife;
class PlayerMovement;
class PlayerStealth;

class Player : public engine::Component {
  public:
    inline static engine::Ref<Player> Instance;
    // Run-wide choices: they outlive the scene in which they were made.
    inline static Sex sex = Sex::Female;
    inline static bool hasSword = false;

    bool facingSide = false; // true = right (+x); set to right before the first frame
    bool stopOnGroundAttack = false;

    engine::Ref<PlayerMovement> movement;
    engine::Ref<PlayerAnimations> animations; // optional
    engine::Ref<PlayerAttack> attack;         // optional: without it attacking is never allowed
    engine::Ref<PlayerStealth> stealth;
    engine::Ref<PlayerLife> life;

    int timesSubscribedToInput = 0; // 1 while the input events are wired to this player, else 0

    engine::Event<> OnDie_Event;
    inline static engine::Event<> OnRevive_Event;
    engine::Event<bool> BroadcastAttackIsActive; // every frame, with whether attacking is allowed
    inline static engine::Event<Sex> OnSetSex;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

    // Wiring.
    void ToggleInputSubscriptions(bool _onOrOff);
    void ToggleMovement(bool _value);

    // Queries.
    bool GetFacingSide() const { return facingSide; }
    bool GetIsGrounded() const;
    bool GetIsAlive() const;
    bool GetIsStunned() const;
    engine::Vec2 GetColliderSize() const;
    bool AttackIsActive() const;
    PlayerLife* GetLife() const { return life.get(); }
    static Sex GetSex() { return sex; }

    // Commands from other parts.
    void SetFacingSide(bool _facingSide);
    void ToggleAttack(bool _value);
    void SetHpAndMaxHp(int _hp, int _maxHp);
    void Displace(engine::Vec2 _displacement);
    void SetChangingRoom(bool _value);
    void ToggleAutoMove(bool _value);
    static void SetSex(Sex _sex);
    void SetHasSword(bool _value);
    void ToggleSword(); // no caller in the game; a scene signal or a test button can use it

    // Reports from the player's own components.
    void OnMove(bool _isGrounded);
    void OnStopMove();
    void OnJump();
    void OnFall();
    void OnLand();
    void OnAttackPerformed();
    void OnFinishAttack();
    void OnTakeDamage(float _damageKnockback, engine::Vec3 _attackerPosition);
    void OnFinishStun();
    void OnStartImmunity();
    void OnFinishImmunity();
    void OnRevealOrHide(bool _canBeSeen);
    void OnDie();
    void OnRevive();

  private:
    bool dialogueOpen_ = false;        // a speech bubble is open
    bool attackHoldsMovement_ = false; // a ground attack switched movement off until it ends
    void ListenDialogueToggle(bool _value);
    void ListenPause(bool _onOrOff);
    bool findCompanions();
    std::string shownSprite() const; // the art name the player shows, for the run's state file

    engine::ListenerId pauseListener_ = 0, dialogueListener_ = 0, stateWriter_ = 0;
    engine::ListenerId move_ = 0, moveVertical_ = 0, stopMove_ = 0, jump_ = 0, stopJump_ = 0, attack_ = 0;
};

} // namespace game
