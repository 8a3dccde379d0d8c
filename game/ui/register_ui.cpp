#include "game/ui/register_ui.h"

#include "engine/content/registry.h"
#include "game/ui/ui_controller.h"

namespace game {

void registerGameUi(engine::TypeRegistry& registry) {
    registry.component<UIController>("UIController")
        .field("attackButton", &UIController::attackButton)
        .field("hpFillImgs", &UIController::hpFillImgs)
        .field("hpBackgroundImg", &UIController::hpBackgroundImg)
        .field("hpPlataformer", &UIController::hpPlataformer)
        .field("hpStealthClosed", &UIController::hpStealthClosed)
        .field("hpStealthOpen", &UIController::hpStealthOpen)
        .field("hpDefense", &UIController::hpDefense)
        .field("hpDefenseHeart", &UIController::hpDefenseHeart)
        .field("hpStealthOpenHeart", &UIController::hpStealthOpenHeart)
        .field("hpPlataformerHeart", &UIController::hpPlataformerHeart)
        .field("animator", &UIController::animator)
        .field("CombattAnimController", &UIController::CombattAnimController)
        .field("PlataformerAnimController", &UIController::PlataformerAnimController)
        .field("StealthAnimController", &UIController::StealthAnimController)
        .field("CharName", &UIController::CharName)
        .field("OxmaroName", &UIController::OxmaroName)
        .field("IlyanquiName", &UIController::IlyanquiName);
}

} // namespace game
