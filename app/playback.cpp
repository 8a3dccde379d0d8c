/*
 * Sets up a recorded run and steps through it. prepare parses the input, hooks the recorded pauses
 * to the input system and puts the starting state in place; runFrame then advances one frame at a
 * time. next_ ties them together, as both the deltas and the pauses are looked up by it.
 */
#include "app/playback.h"

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "game/flow/flow_controller.h"
#include "game/flow/pause_manager.h"
#include "game/persistence/assists.h"
#include "game/player/player.h"

#include <algorithm>

namespace app {

bool Playback::prepare(engine::Engine& engine, engine::InputSystem& input, const std::string& fileName) {
    auto parsed = engine::InputScript::parse(replay_.input, fileName + ": input");
    for (const std::string& error : parsed.errors)
        engine::log::error(error);
    // Leaves before anything is changed, so a failed parse touches neither the input system nor
    // the player's state.
    if (!parsed.ok()) return false;
    input.useScript(std::move(parsed.script));
    // The window's focus loss paused the live run while that frame's events were read.
    input_ = &input;
    pauses_ = input.inputRead.add([this] {
        const auto& pauses = replay_.focusPauses;
        if (std::find(pauses.begin(), pauses.end(), next_) != pauses.end())
            game::PauseManager::PauseIfRunning();
    });
    game::Player::SetSex(replay_.sex);
    game::Player::hasSword = replay_.hasSword;
    game::FlowController::SetRoomToGo(replay_.startRoom);
    game::Assists::Store(replay_.assists);
    engine.restoreClock(replay_.clock);
    return true;
}

// The listener holds this, so it must go before the object does; input_ is null if prepare never
// got as far as adding it.
Playback::~Playback() {
    if (input_) input_->inputRead.remove(pauses_);
}

void Playback::runFrame(engine::Engine& engine) {
    // next_ moves on only after the frame, so a listener called during it compares the pauses with
    // the frame being played.
    engine.frame(replay_.delta(next_));
    ++next_;
}

} // namespace app
