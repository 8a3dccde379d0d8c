/*
 * Keeps the HUD in step with the game by listening for events and turning each into a change of
 * sprite, visibility or animation. onEnable subscribes to the room, life, stealth and sex events,
 * and a routine adds the attack button's listener once a player exists. The room type sets
 * isStealthRoom, which decides whether later stealth events may touch the plate. Sprites and
 * visibility are separate: SetLifeUI chooses the heart art, DisplayHP which images are enabled.
 */
#include "game/ui/ui_controller.h"

#include "engine/content/run_state.h"
#include "engine/core/log.h"
#include "game/flow/flow_controller.h"
#include "game/player/player.h"
#include "game/player/player_life.h"
#include "game/player/player_stealth.h"

namespace game {

void UIController::onCreate() {
    // Sets the plate from the current sex, since the listener added in onEnable reports only what
    // is broadcast after it.
    NameDisplay(Player::GetSex());
}

void UIController::onEnable() {
    startRoutine(WaitForPlayerInstance());
    roomListener_ = FlowController::OnSetRoomRules.add([this](RoomType type) { SetLifeUI(type); }, this);
    hpListener_ = PlayerLife::OnChangeHP.add([this](int hp, int maxHp) { DisplayHP(hp, maxHp); }, this);
    seenListener_ = PlayerStealth::Seen.add([this](bool seen) { SteatlhUI(seen); }, this);
    sexListener_ = Player::OnSetSex.add([this](Sex sex) { NameDisplay(sex); }, this);
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            const engine::Image* plate = hpBackgroundImg.get();
            state["hud"] = {{"hearts", shownHearts_},
                            {"plate", plate ? plate->sprite.name : std::string()},
                            {"isStealthRoom", isStealthRoom},
                            {"attackInteractable", attackButton && attackButton->interactable}};
        },
        this);
}

void UIController::onDisable() {
    FlowController::OnSetRoomRules.remove(roomListener_);
    PlayerLife::OnChangeHP.remove(hpListener_);
    PlayerStealth::Seen.remove(seenListener_);
    Player::OnSetSex.remove(sexListener_);
    engine::runStateWriters().remove(stateWriter_);
}

engine::Routine UIController::WaitForPlayerInstance() {
    co_await engine::waitUntil([] { return static_cast<bool>(Player::Instance); });
    // Ends with the player object: the listener is owned by it.
    Player& p = *Player::Instance;
    // The player owns this listener, so it may outlive the HUD; holding a Ref instead of a bare
    // this lets the callback do nothing once the HUD is gone.
    engine::Ref<UIController> self(this);
    p.BroadcastAttackIsActive.add(
        [self](bool active) {
            if (self) self->ToggleAttackButton(active);
        },
        &p);
}

void UIController::ToggleAttackButton(bool _value) {
    if (engine::Button* b = attackButton.get()) b->interactable = _value;
}

void UIController::SetPlate(const engine::Sprite& _sprite) {
    if (engine::Image* plate = hpBackgroundImg.get()) plate->sprite = _sprite;
}

// An index past the list or an empty image slot is ignored, so callers may loop or pass 0 without
// checking.
void UIController::SetHeart(std::size_t _index, const engine::Sprite& _sprite) {
    if (_index < hpFillImgs.size())
        if (engine::Image* heart = hpFillImgs[_index].get()) heart->sprite = _sprite;
}

void UIController::ShowHeart(std::size_t _index, bool _shown) {
    if (_index < hpFillImgs.size())
        if (engine::Image* heart = hpFillImgs[_index].get()) heart->setEnabled(_shown);
}

void UIController::SingleHeart(const engine::Sprite& _sprite,
                               const engine::RecordRef<engine::AnimatorOverride>& _controller) {
    // Blanks every heart first so that art from an earlier defense room doesn't stay beside the
    // single heart, then gives image 0 the new sprite.
    for (std::size_t i = 0; i < hpFillImgs.size(); ++i)
        SetHeart(i, {});
    SetHeart(0, _sprite);
    if (!animator.empty() && animator[0] && _controller) animator[0]->setOverride(*_controller);
}

void UIController::SetLifeUI(RoomType _roomType) {
    switch (_roomType) {
    case RoomType::Defense:
        // Hearts beyond the end of hpDefenseHeart get an empty sprite: with 3 sprites and 5
        // images, images 3 and 4 are blanked.
        SetPlate(hpDefense);
        for (std::size_t i = 0; i < hpFillImgs.size(); ++i)
            SetHeart(i, i < hpDefenseHeart.size() ? hpDefenseHeart[i] : engine::Sprite{});
        if (!animator.empty() && animator[0] && CombattAnimController)
            animator[0]->setController(CombattAnimController.value);
        isStealthRoom = false;
        break;
    case RoomType::Stealth:
        SetPlate(hpStealthClosed);
        SingleHeart(hpStealthOpenHeart, StealthAnimController);
        isStealthRoom = true;
        break;
    case RoomType::Platformer:
        engine::log::message("se buscoó hacer este cambio");
        SetPlate(hpPlataformer);
        SingleHeart(hpPlataformerHeart, PlataformerAnimController);
        isStealthRoom = false;
        break;
    // A cutscene keeps the plate, the hearts and isStealthRoom of the room before it.
    case RoomType::Cutscene:
        break;
    }
}

void UIController::DisplayHP(int _hp, int _maxHp) {
    // Heart i is enabled while i < _hp, so _hp is also the index of the first missing heart. With
    // 2 of 3 points left, images 0 and 1 stay on and image 2 is the one to animate.
    for (std::size_t i = 0; i < hpFillImgs.size(); ++i)
        ShowHeart(i, static_cast<int>(i) < _hp);
    shownHearts_ = _hp;
    if (_hp < _maxHp && !hpFillImgs.empty()) {
        // Below the maximum the index must still name an image: 3 images with 3 of 5 points left
        // would ask for image 3, which doesn't exist. A negative value is refused here too, before
        // AnimHeart casts it to an unsigned index.
        if (_hp < 0 || _hp >= static_cast<int>(hpFillImgs.size())) {
            engine::log::error(gameObject().name + ": UIController: no heart image " + std::to_string(_hp) +
                               " to animate");
            return;
        }
        startRoutine(AnimHeart(_hp));
    }
}

engine::Routine UIController::AnimHeart(int _hp) {
    const auto index = static_cast<std::size_t>(_hp);
    // DisplayHP has just hidden this image; it is shown again for the length of the animation,
    // then hidden. Without an animator it simply stays visible for that time.
    ShowHeart(index, true);
    if (index < animator.size() && animator[index]) animator[index]->Play(death);
    co_await engine::waitSeconds(lostHeartSeconds);
    ShowHeart(index, false);
}

void UIController::SteatlhUI(bool EyeStatus) {
    // Outside stealth rooms the event is ignored, or it would replace the plate of a defense or
    // platformer room.
    if (isStealthRoom) SetPlate(EyeStatus ? hpStealthOpen : hpStealthClosed);
}

void UIController::NameDisplay(Sex sex) {
    if (engine::Image* plate = CharName.get()) plate->sprite = sex == Sex::Female ? IlyanquiName : OxmaroName;
}

} // namespace game
