/*
 * Gives data its names for the split label, the best-run board and the run options, by the same
 * pairing of strings with member pointers throughout. Changing a string breaks data that spells
 * it, even though the code still compiles.
 */
#include "game/replays/register_replays.h"

#include "engine/content/registry.h"
#include "game/replays/best_run_board.h"
#include "game/replays/run_options.h"
#include "game/replays/split_label.h"

namespace game {

void registerReplays(engine::TypeRegistry& registry) {
    registry.component<SplitLabel>("SplitLabel")
        .field("panel", &SplitLabel::panel)
        .field("label", &SplitLabel::label)
        .field("aheadColor", &SplitLabel::aheadColor)
        .field("behindColor", &SplitLabel::behindColor);
    // BestRunBoard tests these references before using them, so a scene may leave some unset.
    // WatchBestRun does nothing until a refresh has loaded a run.
    registry.component<BestRunBoard>("BestRunBoard")
        .field("levels", &BestRunBoard::levels)
        .field("panel", &BestRunBoard::panel)
        .field("splitsText", &BestRunBoard::splitsText)
        .field("assistedText", &BestRunBoard::assistedText)
        .field("watchButton", &BestRunBoard::watchButton)
        .method("WatchBestRun", &BestRunBoard::WatchBestRun);
    registry.component<RunOptions>("RunOptions")
        .field("ghostLabel", &RunOptions::ghostLabel)
        .field("speedLabel", &RunOptions::speedLabel)
        .field("noDamageLabel", &RunOptions::noDamageLabel)
        .field("forgivingJumpsLabel", &RunOptions::forgivingJumpsLabel)
        .method("ToggleGhost", &RunOptions::ToggleGhost)
        .method("NextSpeed", &RunOptions::NextSpeed)
        .method("ToggleNoDamage", &RunOptions::ToggleNoDamage)
        .method("ToggleForgivingJumps", &RunOptions::ToggleForgivingJumps);
}

} // namespace game
