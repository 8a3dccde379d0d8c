#include "game/replays/run_options.h"

#include "game/persistence/assists.h"
#include "game/replays/ghost.h"

namespace game {
namespace {
std::string onOff(bool on) {
    return on ? "On" : "Off";
}

void write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* l = label.get()) l->text = text;
}
} // namespace

void RunOptions::onEnable() {
    ShowOptions();
}

void RunOptions::ShowOptions() {
    const Assists a = Assists::Stored();
    write(ghostLabel, "Ghost: " + onOff(Ghost::Shown()));
    write(speedLabel, "Speed: " + std::to_string(a.speedPercent) + "%");
    write(noDamageLabel, "No damage: " + onOff(a.noDamage));
    write(forgivingJumpsLabel, "Forgiving jumps: " + onOff(a.forgivingJumps));
}

void RunOptions::ToggleGhost() {
    Ghost::SetShown(!Ghost::Shown());
    ShowOptions();
}

void RunOptions::NextSpeed() {
    Assists a = Assists::Stored();
    a.speedPercent = a.nextSpeed();
    Assists::Store(a);
    ShowOptions();
}

void RunOptions::ToggleNoDamage() {
    Assists a = Assists::Stored();
    a.noDamage = !a.noDamage;
    Assists::Store(a);
    ShowOptions();
}

void RunOptions::ToggleForgivingJumps() {
    Assists a = Assists::Stored();
    a.forgivingJumps = !a.forgivingJumps;
    Assists::Store(a);
    ShowOptions();
}

} // namespace game
