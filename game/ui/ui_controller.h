#pragma once
// The level's HUD: the hearts on a plate whose art follows the room type, the eye of stealth rooms, the
// lost heart's animation, the protagonist's name plate and the attack button's availability. Everything
// it shows is pushed to it through the flow's, the player's, her life's and her stealth's notifications.
#include "engine/anim/animator.h"
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/sides.h"
#include "game/levels/flow_enums.h"

#include <vector>

namespace game {

class UIController : public engine::Component {
  public:
    // The heart animators' state that a lost heart plays.
    static constexpr const char* death = "Death";
    static constexpr float lostHeartSeconds = 0.5f;

    engine::Ref<engine::Button> attackButton;
    std::vector<engine::Ref<engine::Image>> hpFillImgs; // image i stands for hit point i + 1
    engine::Ref<engine::Image> hpBackgroundImg;
    engine::Sprite hpPlataformer;
    engine::Sprite hpStealthClosed;
    engine::Sprite hpStealthOpen;
    engine::Sprite hpDefense;
    std::vector<engine::Sprite> hpDefenseHeart; // entry i for heart image i
    engine::Sprite hpStealthOpenHeart;
    engine::Sprite hpPlataformerHeart;
    std::vector<engine::Ref<engine::Animator>> animator; // entry i animates heart image i
    engine::RecordRef<engine::AnimatorController> CombattAnimController;
    engine::RecordRef<engine::AnimatorOverride> PlataformerAnimController;
    engine::RecordRef<engine::AnimatorOverride> StealthAnimController;
    engine::Ref<engine::Image> CharName;
    engine::Sprite OxmaroName;
    engine::Sprite IlyanquiName;

    // Runtime state.
    bool isStealthRoom = false;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void ToggleAttackButton(bool _value);
    void SetLifeUI(RoomType _roomType);
    void DisplayHP(int _hp, int _maxHp);
    engine::Routine AnimHeart(int _hp);
    void SteatlhUI(bool EyeStatus);
    void NameDisplay(Sex sex);
    engine::Routine WaitForPlayerInstance();

    void SetPlate(const engine::Sprite& _sprite);
    void SetHeart(std::size_t _index, const engine::Sprite& _sprite);
    void ShowHeart(std::size_t _index, bool _shown);
    void SingleHeart(const engine::Sprite& _sprite,
                     const engine::RecordRef<engine::AnimatorOverride>& _controller);

    engine::ListenerId roomListener_ = 0, hpListener_ = 0, seenListener_ = 0, sexListener_ = 0,
                       stateWriter_ = 0;
    int shownHearts_ = 0;
};

} // namespace game
