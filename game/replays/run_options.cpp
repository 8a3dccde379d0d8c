/*
 * Lets the player change the ghost and assist settings from a panel. The component keeps no copy
 * of them: a button changes the stored value, then ShowOptions reads everything back and rewrites
 * all four labels, so what is shown matches what is stored.
 */
#include "game/replays/run_options.h"

#include "game/persistence/assists.h"
#include "game/replays/ghost.h"

namespace game {
namespace {
std::string yesNo(bool on) {
    return on ? "Sí" : "No";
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
    write(ghostLabel, "Fantasma: " + yesNo(Ghost::Shown()));
    write(speedLabel, "Velocidad: " + std::to_string(a.speedPercent) + " %");
    write(noDamageLabel, "Sin daño: " + yesNo(a.noDamage));
    write(forgivingJumpsLabel, "Saltos fáciles: " + yesNo(a.forgivingJumps));
}

void RunOptions::ToggleGhost() {
    Ghost::SetShown(!Ghost::Shown());
    ShowOptions();
}

void RunOptions::NextSpeed() {
    // Starts from the whole stored set, so that storing it back leaves the other assists as they
    // were.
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
