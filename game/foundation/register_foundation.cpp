/*
 * Gives the registry the text names of two enums and of the input component with its callable
 * methods, so that authored data can refer to them by name.
 */
#include "game/foundation/register_foundation.h"

#include "engine/content/registry.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/sides.h"

namespace game {

void registerFoundation(engine::TypeRegistry& registry) {
    // The quoted names are separate from the C++ ones: renaming an enumerator needs a change only
    // on the right of each pair, while changing the text breaks data that uses it.
    registry.enumeration<Side>(
        "Side", {{"Left", Side::Left}, {"Right", Side::Right}, {"Up", Side::Up}, {"Down", Side::Down}});
    registry.enumeration<Sex>("Sex", {{"Male", Sex::Male}, {"Female", Sex::Female}});
    // The Call_ operations are what the on-screen buttons' press and release events call.
    registry.component<InputManager>("InputManager")
        .method("Call_Move", &InputManager::Call_Move)
        .method("Call_MoveVertical", &InputManager::Call_MoveVertical)
        .method("Call_StopMove", &InputManager::Call_StopMove)
        .method("Call_Jump", &InputManager::Call_Jump)
        .method("Call_StopJump", &InputManager::Call_StopJump)
        .method("Call_Attack", &InputManager::Call_Attack)
        .method("Call_ConfirmDialogue", &InputManager::Call_ConfirmDialogue)
        .method("Call_Pause", &InputManager::Call_Pause);
}

} // namespace game
