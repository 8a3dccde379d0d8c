#pragma once
// The best-times board's part on the best run of the level shown: its time at each room exit, the
// fastest assisted time (marked, apart from the best times) and the "Watch best run" button, which
// plays the run. Shown with the board, for a level whose best run can be played.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/replays/replay.h"
#include "game/ui/change_ui.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// "mm:ss.hh": a split to the hundredth.
std::string SplitTimeText(float _seconds);

class BestRunBoard : public engine::Component {
  public:
    engine::Ref<ChangeUI> levels;                // the browser: which level is shown
    engine::Ref<engine::GameObject> panel;       // shown with the board when the level has a best run
    engine::Ref<engine::Text> splitsText;        // the best run's splits
    engine::Ref<engine::Text> assistedText;      // the fastest assisted time, when there is one
    engine::Ref<engine::GameObject> watchButton; // shown when the best run can be played

    void WatchBestRun();

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override; // follows the browser's pages and the board's toggle

  private:
    void Refresh();
    std::filesystem::path BestRunFile(const std::string& _scene) const;

    int shownLevel_ = -2;
    bool shownBoard_ = false;
    std::optional<Replay> best_;
    std::filesystem::path bestFile_;
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
