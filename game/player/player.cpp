/*
 * Passes input, pause and dialogue events to the movement and attack components, and turns what
 * the player's components report into animations, sounds and events. Creation comes first: it
 * finds the companions and hands each one this hub, and a hub that lacks a required one is
 * disabled before it becomes Instance. Input wiring and the movement component are two separate
 * switches, shared by the pause, dialogues, death and ground attacks. Two flags, dialogueOpen_ and
 * attackHoldsMovement_, record who holds them, so that one cause ending does not undo or forget
 * another.
 */
#include "game/player/player.h"

#include "engine/content/run_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/shared_events.h"
#include "game/player/player_animations.h"
#include "game/player/player_attack.h"
#include "game/player/player_life.h"
#include "game/player/player_movement.h"
#include "game/player/player_stealth.h"

namespace game {
namespace {
const char* nameOf(Sex s) {
    return s == Sex::Male ? "Male" : "Female";
}
} // namespace

// ---- life cycle and wiring ---------------------------------------------------------------------

bool Player::findCompanions() {
    // Movement and attack must sit on this very object, while animations, life and stealth may
    // also be on a child.
    engine::GameObject& o = gameObject();
    movement = o.getComponent<PlayerMovement>();
    animations = o.getComponentInChildren<PlayerAnimations>(true);
    attack = o.getComponent<PlayerAttack>();
    life = o.getComponentInChildren<PlayerLife>(true);
    stealth = o.getComponentInChildren<PlayerStealth>(true);
    // Every lack is gathered before reporting, so one error names them all. Missing animations,
    // attack or stealth are not listed, since the hub works without them.
    std::string missing;
    if (!movement) missing += " PlayerMovement";
    if (!o.getComponent<engine::Rigidbody2D>()) missing += " Rigidbody2D";
    if (!o.getComponent<engine::BoxCollider2D>()) missing += " BoxCollider2D";
    if (!life) missing += " PlayerLife (on it or a child)";
    if (missing.empty()) return true;
    engine::log::error("Player on '" + o.name + "' lacks" + missing + "; it takes no part in the game");
    return false;
}

void Player::onCreate() {
    if (!findCompanions()) {
        setEnabled(false);
        return;
    }
    // Set only after the check, so code that reaches the player through Instance gets a hub whose
    // movement and life were found.
    Instance = this;
    movement->SetPlayer(this);
    life->SetPlayer(this);
    if (animations) animations->SetPlayer(this); // also picks the controller for the chosen protagonist
    if (attack) attack->SetPlayer(this);
    if (stealth) stealth->SetPlayer(this);
    ToggleMovement(true);
}

void Player::onEnable() {
    if (!movement || !life) return; // an inert hub switched on again still takes no part
    pauseListener_ = PauseEvents::OnPause.add([this](bool paused) { ListenPause(paused); }, this);
    ToggleInputSubscriptions(true);
    dialogueListener_ =
        DialogueEvents::OnToggleDialogue.add([this](bool open) { ListenDialogueToggle(open); }, this);
    // Puts the player's entry into the run's state each time it is written. The fallback values
    // stand in for an absent companion: without stealth, for example, the player counts as
    // visible.
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            const engine::Vec3 p = transform().position();
            const engine::Vec3 drawn = transform().drawnPosition(); // between physics steps
            state["player"] = {{"position", {p.x, p.y}},
                               {"drawnPosition", {drawn.x, drawn.y}},
                               {"hp", life ? life->hp : 0},
                               {"maxHp", life ? life->maxHp : 0},
                               {"canBeSeen", stealth ? stealth->canBeSeen : true},
                               {"sex", nameOf(sex)},
                               {"sprite", shownSprite()}};
        },
        this);
}

// Empty when there are no animations or no sprite renderer.
std::string Player::shownSprite() const {
    engine::SpriteRenderer* sprite = animations ? animations->spriteRenderer.get() : nullptr;
    return sprite ? sprite->sprite.name : std::string();
}

// Mirrors onEnable: each listener is removed by the id its add returned, so a listener added there
// needs its own removal here.
void Player::onDisable() {
    PauseEvents::OnPause.remove(pauseListener_);
    ToggleInputSubscriptions(false);
    DialogueEvents::OnToggleDialogue.remove(dialogueListener_);
    engine::runStateWriters().remove(stateWriter_);
}

void Player::onStart() {
    // Goes through the setter so that the sprite is turned along with the flag.
    SetFacingSide(true);
}

void Player::onUpdate() {
    if (BroadcastAttackIsActive.hasListeners()) BroadcastAttackIsActive.raise(AttackIsActive());
}

void Player::ToggleInputSubscriptions(bool _onOrOff) {
    // Wired at most once: a second request to wire adds nothing, an unwiring without a wiring removes
    // nothing.
    if (!movement) return; // a hub without its companions takes no part
    if (_onOrOff) {
        if (timesSubscribedToInput > 0) return;
        // These listeners call movement's methods directly, even while that component is switched
        // off, so holding the player still needs the unwiring as well as ToggleMovement.
        move_ = InputManager::Move.add([this](bool right) { movement->Move(right); }, this);
        moveVertical_ = InputManager::MoveVertical.add([this](bool up) { movement->MoveVertical(up); }, this);
        stopMove_ = InputManager::StopMove.add([this] { movement->StopMove(); }, this);
        jump_ = InputManager::Jump.add([this] { movement->Jump(); }, this);
        stopJump_ = InputManager::StopJump.add([this] { movement->StopJump(); }, this);
        if (attack) attack_ = InputManager::Attack.add([this] { attack->Attack(); }, this);
        ++timesSubscribedToInput;
    } else {
        // Pausing during a dialogue asks for a second unwiring: the dialogue took the counter from
        // 1 to 0, so the pause stops here and the counter never goes below 0.
        if (timesSubscribedToInput <= 0) return;
        InputManager::Move.remove(move_);
        InputManager::MoveVertical.remove(moveVertical_);
        InputManager::StopMove.remove(stopMove_);
        InputManager::Jump.remove(jump_);
        InputManager::StopJump.remove(stopJump_);
        InputManager::Attack.remove(attack_);
        --timesSubscribedToInput;
    }
}

void Player::ToggleMovement(bool _value) {
    engine::log::message(_value ? "Movement enabled from Player" : "Movement disabled from Player");
    if (movement) movement->setEnabled(_value);
}

void Player::ListenDialogueToggle(bool _value) {
    // Remembered for ListenPause, so that ending a pause in the middle of a conversation leaves
    // the player held until the conversation closes.
    dialogueOpen_ = _value;
    ToggleInputSubscriptions(!_value);
    ToggleMovement(!_value);
    if (_value) {
        if (GetIsAlive() && animations) animations->AnimIdle();
        // Input is already unwired, so releasing the key would no longer reach movement; a walk in
        // progress has to be ended here.
        movement->StopMove();
    }
}

void Player::ListenPause(bool _onOrOff) {
    // Done on pausing and on resuming alike: a key released while input was unwired sent no stop
    // to this player.
    movement->StopMove();
    // Resuming hands control back only to a player who is alive and not in a conversation.
    if (!_onOrOff && (dialogueOpen_ || !GetIsAlive())) return;
    ToggleMovement(!_onOrOff);
    ToggleInputSubscriptions(!_onOrOff);
}

// ---- queries -----------------------------------------------------------------------------------

bool Player::GetIsGrounded() const {
    return movement && movement->GetIsGrounded();
}

bool Player::GetIsAlive() const {
    return life && life->IsAlive();
}

bool Player::GetIsStunned() const {
    return life && life->GetIsStunned();
}

// A zero size means there is no movement component to ask.
engine::Vec2 Player::GetColliderSize() const {
    return movement ? movement->GetColliderSize() : engine::Vec2(0, 0);
}

bool Player::AttackIsActive() const {
    return attack && attack->active;
}

// ---- commands ----------------------------------------------------------------------------------

void Player::SetFacingSide(bool _facingSide) {
    facingSide = _facingSide;
    if (animations) animations->SetFacingSide(_facingSide);
}

void Player::ToggleAttack(bool _value) {
    if (attack) attack->active = _value;
}

void Player::SetHpAndMaxHp(int _hp, int _maxHp) {
    if (life) life->SetHpAndMaxHp(_hp, _maxHp);
}

void Player::Displace(engine::Vec2 _displacement) {
    if (movement) movement->Displace(_displacement);
}

// Calls come in pairs: true leaves the body without gravity until a call with false brings it
// back. The end of the change stops the body first, so it does not carry its walk into the new
// room.
void Player::SetChangingRoom(bool _value) {
    if (!movement) return;
    if (_value) {
        movement->SetGravityScale(0);
    } else {
        movement->StopMove();
        movement->ResetGravityScale();
    }
}

void Player::ToggleAutoMove(bool _value) {
    if (movement) movement->ToggleAutoMove(_value);
}

void Player::SetSex(Sex _sex) {
    engine::log::message(std::string("Setting sex to ") + nameOf(_sex));
    // Stored before the event is raised, so a listener that reads Player::sex already gets the new
    // choice.
    sex = _sex;
    OnSetSex.raise(_sex);
}

void Player::SetHasSword(bool _value) {
    hasSword = _value;
    if (animations) animations->SetSwordAnimator(_value);
}

void Player::ToggleSword() {
    SetHasSword(!hasSword);
}

// ---- reports -----------------------------------------------------------------------------------

void Player::OnMove(bool _isGrounded) {
    // Airborne or stunned movement keeps its own animation: walking must not replace the jump,
    // fall or hurt one.
    if (GetIsAlive() && _isGrounded && !GetIsStunned() && animations) animations->AnimWalk();
}

void Player::OnStopMove() {
    if (GetIsAlive() && animations) animations->AnimIdle();
}

void Player::OnJump() {
    if (GetIsAlive() && animations) animations->AnimJump();
}

void Player::OnFall() {
    if (GetIsAlive() && animations) animations->AnimFall();
}

void Player::OnLand() {
    if (GetIsAlive() && animations) animations->AnimLand();
}

// An air attack never holds movement; only a ground attack with stopOnGroundAttack set does.
void Player::OnAttackPerformed() {
    if (GetIsGrounded()) {
        if (GetIsAlive() && animations) animations->AnimAttack();
        if (stopOnGroundAttack) {
            ToggleMovement(false); // back on when the attack animation ends
            // Lets OnTakeDamage know that it must give movement back if the attack is cut short.
            attackHoldsMovement_ = true;
        }
    } else if (GetIsAlive() && animations) {
        animations->AnimAirAttack();
    }
}

// Called by PlayerAnimations when the attack is over. The next animation follows from the body's
// state: on the ground idle, in the air jump at a vertical speed of 2, fall at -2, and no new one
// at exactly 0.
void Player::OnFinishAttack() {
    if (GetIsAlive()) {
        const float vy = movement->GetVerticalVelocity();
        if (GetIsGrounded()) {
            engine::log::message("after-attack idle anim");
            if (animations) animations->AnimIdle();
        } else if (vy > 0) {
            engine::log::message("after-attack jump anim");
            if (animations) animations->AnimJump();
        } else if (vy < 0) {
            engine::log::message("after-attack fall anim");
            if (animations) animations->AnimFall();
        }
    }
    attackHoldsMovement_ = false;
    ToggleMovement(true);
}

void Player::OnTakeDamage(float _damageKnockback, engine::Vec3 _attackerPosition) {
    // The hurt animation cuts a ground attack short, so the attack's own end never comes to give
    // the movement back: without this the player would stand frozen for good.
    if (attackHoldsMovement_) {
        attackHoldsMovement_ = false;
        ToggleMovement(true);
    }
    // Set before the knockback, so that a move reported while the body is thrown does not start
    // the walk animation. OnFinishStun takes it back.
    life->SetIsStunned(true);
    movement->KnockBackAndStun(_damageKnockback, _attackerPosition);
    if (animations) animations->AnimHurt();
}

void Player::OnFinishStun() {
    life->SetIsStunned(false);
}

void Player::OnStartImmunity() {
    if (animations) animations->StartImmunityBlink();
}

void Player::OnFinishImmunity() {
    if (animations) animations->StopImmunityBlink();
    // Overlaps that began during immunity are reported again.
    movement->ResetCollider();
}

void Player::OnRevealOrHide(bool _canBeSeen) {
    if (animations) animations->StealthTint(_canBeSeen);
    AudioManager::PlaySFX(_canBeSeen ? ClipId::Appear : ClipId::Hide);
}

// The event comes last, when input is unwired and the body told to stop, so its listeners meet a
// player who no longer takes orders. While dead, the alive check in ListenPause keeps a resume
// from handing control back.
void Player::OnDie() {
    ToggleInputSubscriptions(false);
    movement->StopMove();
    if (animations) animations->AnimDie();
    OnDie_Event.raise();
}

void Player::OnRevive() {
    if (!life) return;
    ToggleInputSubscriptions(true);
    // Asks for idle directly: OnStopMove first checks that the player is alive, and the health is
    // restored only on the next line.
    if (animations) animations->AnimIdle();
    // Asking for the whole maximum fills the health from whatever value is left.
    life->RecoverHP(life->maxHp);
    OnRevive_Event.raise();
}

} // namespace game
