/*
 * Fills the best-run panel for the level the browser shows and hands its replay file to
 * WatchRequest when asked. onUpdate compares the browser's level and the board's toggle with the
 * values Refresh last used, so the file is read only when one of them changes. Refresh is the one
 * place that loads the run and sets the texts and the visibility, and WatchBestRun relies on the
 * run and path it left behind.
 */
#include "game/replays/best_run_board.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/save_load_manager.h"
#include "game/replays/replay_file.h"
#include "game/replays/run_recorder.h"
#include "game/replays/watch_request.h"
#include "game/ui/clear_time_text.h"
#include "game/ui/stage_select.h"

#include <cmath>
#include <cstdio>

namespace game {

// Rounds to whole hundredths before splitting, so the carry reaches the minutes: 59.996 becomes
// 6000 hundredths and prints 01:00.00, not 00:60.00. Likewise 75.346 gives 7535, which prints
// 01:15.35.
std::string SplitTimeText(float _seconds) {
    const long hundredths = std::lround(static_cast<double>(_seconds) * 100.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld.%02ld", hundredths / 6000, hundredths / 100 % 60,
                  hundredths % 100);
    return buf;
}

void BestRunBoard::onEnable() {
    // The writer captures this object, so onDisable has to remove it by the id kept here.
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            // Reports what the widgets hold now rather than best_, with false or empty text for a
            // reference that is not set.
            state["bestRun"] = {{"shown", panel && panel->activeSelf()},
                                {"splits", splitsText ? splitsText->text : std::string()},
                                {"assisted", assistedText ? assistedText->text : std::string()},
                                {"watch", watchButton && watchButton->activeSelf()}};
        },
        this);
}

void BestRunBoard::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void BestRunBoard::onStart() {
    Refresh();
}

void BestRunBoard::onUpdate() {
    const StageSelect* map = StageSelect::Instance.get();
    const bool board = map && map->IsShowingBestTimes();
    const int level = levels ? levels->currentLevel : -1;
    if (level != shownLevel_ || board != shownBoard_) Refresh();
}

std::filesystem::path BestRunBoard::BestRunFile(const std::string& _scene) const {
    const auto* prefs = engine().system<engine::Prefs>();
    return prefs ? BestReplayFile(prefs->file().parent_path(), _scene) : std::filesystem::path();
}

void BestRunBoard::Refresh() {
    const StageSelect* map = StageSelect::Instance.get();
    shownBoard_ = map && map->IsShowingBestTimes();
    shownLevel_ = levels ? levels->currentLevel : -1;
    const Level* level = levels ? levels->CurrentLevelData() : nullptr;
    // Dropped first, so a level without a playable run cannot keep the previous level's.
    best_.reset();
    if (level && shownBoard_) {
        bestFile_ = BestRunFile(level->sceneName);
        std::error_code ec;
        // A level with no best run yet is ordinary, so it is skipped here without the error logged
        // for a file that fails to load.
        if (!bestFile_.empty() && std::filesystem::exists(bestFile_, ec)) {
            // A run of other content is no run to watch: it would not play as it was played.
            const RunRecorder* recorder = engine().system<RunRecorder>();
            LoadedReplay loaded = LoadKeptReplay(bestFile_, recorder ? recorder->ContentHash() : "");
            if (loaded.replay)
                best_ = std::move(loaded.replay);
            else
                engine::log::error("Best run not offered: " + loaded.problem);
        }
    }
    std::string splits;
    if (best_) {
        // Two room exits a line ("S1" is the first room's), so a level of many rooms still fits.
        splits = "MEJOR CARRERA";
        // Even indexes start a line and odd ones follow after three spaces: rooms 0 and 1 at 12.5
        // and 20.25 seconds give "S1 00:12.50   S2 00:20.25".
        for (std::size_t i = 0; i < best_->splits.size(); ++i) {
            const Split& split = best_->splits[i];
            splits += (i % 2 == 0 ? "\n" : "   ") + std::string("S") + std::to_string(split.room + 1) + " " +
                      SplitTimeText(split.seconds);
        }
        if (best_->clearTime) splits += "\nMeta " + SplitTimeText(*best_->clearTime);
    }
    if (splitsText) splitsText->text = splits;
    // A negative time stands for none, both with no level and in the tests below.
    const float assisted = level ? SaveLoadManager::GetAssistedTime(level->sceneName) : -1;
    if (assistedText)
        assistedText->text = assisted < 0
                                 ? std::string()
                                 : std::string(assistedTimeMark) + " con ayudas  " + ClearTimeText(assisted);
    // An assisted time alone is enough to show the panel; the watch button needs a loaded run.
    if (panel) panel->setActive(shownBoard_ && (best_ || assisted >= 0));
    if (watchButton) watchButton->setActive(best_.has_value());
}

void BestRunBoard::WatchBestRun() {
    if (!best_) return;
    engine::log::message("Watching the best run " + bestFile_.string());
    WatchRequest::Ask(bestFile_);
}

} // namespace game
