/*
 * Adds the player's component types, the StealthAction enumeration and two test scene helpers to a
 * type registry, so that data can refer to them by name. Each chain opens with a type's name and
 * hangs member pointers on it under strings: data members as fields, member functions as methods.
 * The strings are what data spells, so a member can be renamed in C++ by changing its pointer
 * alone, while changing a string breaks the data that uses it. No component is created here and no
 * state is kept besides the registry's.
 */
#include "game/player/register_player.h"

#include "engine/content/registry.h"
#include "game/player/hiding_hint.h"
#include "game/player/hitbox.h"
#include "game/player/player.h"
#include "game/player/player_animations.h"
#include "game/player/player_attack.h"
#include "game/player/player_life.h"
#include "game/player/player_light.h"
#include "game/player/player_movement.h"
#include "game/player/player_physics.h"
#include "game/player/player_stealth.h"
#include "game/player/stealth_object.h"
#include "game/player/test_scene/test_camera_follow.h"
#include "game/player/test_scene/test_hazard.h"

namespace game {

// A member left out of its chain gets no name from this function. PlayerStealth's player reference
// is one: it has no entry, and SetPlayer, which sets it, has none either.
void registerPlayer(engine::TypeRegistry& registry) {
    registry.component<Player>("Player")
        .field("stopOnGroundAttack", &Player::stopOnGroundAttack)
        .method("ToggleInputSubscriptions", &Player::ToggleInputSubscriptions)
        .method("ToggleMovement", &Player::ToggleMovement)
        .method("ToggleAttack", &Player::ToggleAttack)
        .method("SetChangingRoom", &Player::SetChangingRoom)
        .method("ToggleAutoMove", &Player::ToggleAutoMove)
        .method("SetHasSword", &Player::SetHasSword)
        .method("ToggleSword", &Player::ToggleSword)
        .method("OnRevive", &Player::OnRevive);

    // godModeEnabled is registered as a plain field beside the method ToggleGodMode. Setting the
    // field through its pointer runs none of the method's code, so the two entries are not
    // interchangeable.
    registry.component<PlayerMovement>("PlayerMovement")
        .field("moveSpeed", &PlayerMovement::moveSpeed)
        .field("jumpForce", &PlayerMovement::jumpForce)
        .field("groundCheckHeight", &PlayerMovement::groundCheckHeight)
        .field("godModeEnabled", &PlayerMovement::godModeEnabled)
        .method("ToggleGodMode", &PlayerMovement::ToggleGodMode)
        .method("MultiplyJumpForce", &PlayerMovement::MultiplyJumpForce)
        .method("ResetJumpForce", &PlayerMovement::ResetJumpForce)
        .method("SetGravityScale", &PlayerMovement::SetGravityScale)
        .method("ResetGravityScale", &PlayerMovement::ResetGravityScale)
        .method("SleepRigidbody", &PlayerMovement::SleepRigidbody)
        .method("ResetCollider", &PlayerMovement::ResetCollider);

    // Ground and aerial attacks have separate prefabs, sizes and offsets, but hitboxLifetime and
    // cooldownTime have no aerial counterpart in this list.
    registry.component<PlayerAttack>("PlayerAttack")
        .field("active", &PlayerAttack::active)
        .field("showHitboxes", &PlayerAttack::showHitboxes)
        .field("hitboxPrefab", &PlayerAttack::hitboxPrefab)
        .field("aerialHitboxPrefab", &PlayerAttack::aerialHitboxPrefab)
        .field("hitboxSize", &PlayerAttack::hitboxSize)
        .field("hitboxOffset", &PlayerAttack::hitboxOffset)
        .field("aerialHitboxOffset", &PlayerAttack::aerialHitboxOffset)
        .field("aerialHitboxSize", &PlayerAttack::aerialHitboxSize)
        .field("hitboxLifetime", &PlayerAttack::hitboxLifetime)
        .field("cooldownTime", &PlayerAttack::cooldownTime)
        .method("Toggle", &PlayerAttack::Toggle)
        .method("StopCooldown", &PlayerAttack::StopCooldown);

    registry.component<Hitbox>("Hitbox")
        .field("tagsToHit", &Hitbox::tagsToHit)
        .field("ArrowSpeed", &Hitbox::ArrowSpeed)
        .field("shootingAngle", &Hitbox::shootingAngle);

    registry.component<PlayerPhysics>("PlayerPhysics")
        .field("gravityModifier", &PlayerPhysics::gravityModifier)
        .field("lowerLimit", &PlayerPhysics::lowerLimit)
        .field("drawSpawnPoint", &PlayerPhysics::drawSpawnPoint)
        .field("myAnim", &PlayerPhysics::myAnim)
        .method("StopYVelocity", &PlayerPhysics::StopYVelocity);

    // TakeDamage, which TestHazard calls from C++ with an amount and a position, has no entry; the
    // damaging call offered to data under a name like it is TakeDamageNoAnimation.
    registry.component<PlayerLife>("PlayerLife")
        .field("damageKnockback", &PlayerLife::damageKnockback)
        .field("stunTime", &PlayerLife::stunTime)
        .field("immunityTime", &PlayerLife::immunityTime)
        .field("maxHp", &PlayerLife::maxHp)
        .method("TakeDamageNoAnimation", &PlayerLife::TakeDamageNoAnimation)
        .method("RecoverHP", &PlayerLife::RecoverHP)
        .method("RecoverHPFull", &PlayerLife::RecoverHPFull)
        .method("Kill", &PlayerLife::Kill);

    registry.component<PlayerAnimations>("PlayerAnimations")
        .field("animator", &PlayerAnimations::animator)
        .field("femaleRuntimeAnimatorController", &PlayerAnimations::femaleRuntimeAnimatorController)
        .field("maleAnimatorOverrideController", &PlayerAnimations::maleAnimatorOverrideController)
        .field("maleSwordAOC", &PlayerAnimations::maleSwordAOC)
        .field("femaleSwordAOC", &PlayerAnimations::femaleSwordAOC)
        .field("spriteRenderer", &PlayerAnimations::spriteRenderer)
        .field("framesBetweenImmunityBlinks", &PlayerAnimations::framesBetweenImmunityBlinks)
        .field("diveSplashParticle", &PlayerAnimations::diveSplashParticle)
        .field("continuousSplash", &PlayerAnimations::continuousSplash)
        // What the animation clips' events call.
        .method("FinishAttackAnimation", &PlayerAnimations::FinishAttackAnimation)
        .method("WaitToFinishAttackAnimation", &PlayerAnimations::WaitToFinishAttackAnimation)
        .method("Call_OnStep", &PlayerAnimations::Call_OnStep);

    // These strings are the spellings for StealthObject's stealthAction, registered below. A new
    // enumerator needs a line here as well as a case in both of StealthObject's switches.
    registry.enumeration<StealthAction>("StealthAction", {{"HidePlayer", StealthAction::HidePlayer},
                                                          {"RevealPlayer", StealthAction::RevealPlayer}});
    // Writing canBeSeen alone moves no layers and raises no event. A value set before the start
    // reaches the player and Seen through onStart, but the layers change only in SetCanBeSeen, so
    // a change during play belongs to the method.
    registry.component<PlayerStealth>("PlayerStealth")
        .field("canBeSeen", &PlayerStealth::canBeSeen)
        .method("SetCanBeSeen", &PlayerStealth::SetCanBeSeen);
    // With neither field given, the defaults make a spot that hides the player on entry and does
    // nothing when she leaves.
    registry.component<StealthObject>("StealthObject")
        .field("stealthAction", &StealthObject::stealthAction)
        .field("oppositeActionOnExit", &StealthObject::oppositeActionOnExit);

    registry.component<HidingHint>("HidingHint")
        .field("hint", &HidingHint::hint)
        .field("reach", &HidingHint::reach);
    registry.component<PlayerLight>("PlayerLight")
        .field("playerLight", &PlayerLight::playerLight)
        .method("SetLightActive", &PlayerLight::SetLightActive)
        .method("TurnOnLight", &PlayerLight::TurnOnLight)
        .method("TurnOffLight", &PlayerLight::TurnOffLight);

    // The player test scene's helpers.
    registry.component<TestHazard>("TestHazard").field("damage", &TestHazard::damage);
    // A follower without a target does nothing. With a target and a sharpness of 0 it jumps to its
    // aim at the start and then stays there, because the share covered per frame is 0.
    registry.component<TestCameraFollow>("TestCameraFollow")
        .field("target", &TestCameraFollow::target)
        .field("offset", &TestCameraFollow::offset)
        .field("sharpness", &TestCameraFollow::sharpness);
}

} // namespace game
