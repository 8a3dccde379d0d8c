/*
 * Gives the guide the look opposite to the player's sex, changing the animator and the speech
 * bubble's profile together. The choice is made once at start and again on every Player::OnSetSex
 * received while the component is enabled.
 */
#include "game/dialogue/guide_character.h"

#include "engine/core/log.h"
#include "game/dialogue/npc_dialogue.h"
#include "game/player/player.h"

namespace game {

void GuideCharacter::onStart() {
    SetAnimatorFromPlayerSex(Player::GetSex());
}

void GuideCharacter::onEnable() {
    sexListener_ = Player::OnSetSex.add([this](Sex sex) { SetAnimatorFromPlayerSex(sex); }, this);
}

void GuideCharacter::onDisable() {
    Player::OnSetSex.remove(sexListener_);
}

void GuideCharacter::SetAnimatorFromPlayerSex(Sex _sex) {
    // The guide is the other protagonist.
    const bool showMale = _sex == Sex::Female;
    engine::Animator* anim = animator.get();
    // The male look sets a whole controller, the female one an override. Without the matching
    // asset the animator is left as it was, though the profile below still changes.
    if (anim && showMale && maleAnimatorController) anim->setController(maleAnimatorController.value);
    if (anim && !showMale && femaleAnimatorOverrideController)
        anim->setOverride(*femaleAnimatorOverrideController);
    const engine::RecordRef<CharacterDialogueProfile>& profile = showMale ? maleProfile : femaleProfile;
    if (NPCDialogue* bubble = npcDialogue.get()) bubble->SetCharacterDialogueProfile(profile);
    engine::log::message("Setting guide character's profile to " + profile.name);
}

} // namespace game
