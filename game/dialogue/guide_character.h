#pragma once
// The guide: always the protagonist the player did not choose, with that protagonist's animations and
// name in its speech bubble.
#include "engine/anim/animator.h"
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/dialogue/character_dialogue_profile.h"
#include "game/foundation/sides.h"

namespace game {

class NPCDialogue;

class GuideCharacter : public engine::Component {
  public:
    engine::Ref<engine::Animator> animator;
    engine::RecordRef<engine::AnimatorController> maleAnimatorController;
    engine::RecordRef<engine::AnimatorOverride> femaleAnimatorOverrideController;
    engine::Ref<NPCDialogue> npcDialogue;
    engine::RecordRef<CharacterDialogueProfile> maleProfile;
    engine::RecordRef<CharacterDialogueProfile> femaleProfile;

    void SetAnimatorFromPlayerSex(Sex _sex);

    void onStart() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::ListenerId sexListener_ = 0;
};

} // namespace game
