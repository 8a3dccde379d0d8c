#pragma once
// The pause panel's run options: the best run's ghost shown or hidden, and the assists (game speed
// 100, 70 or 50 %, no damage, forgiving jumps). Each button steps its option, stores it and rewrites
// its label; the labels are brought up to date whenever the panel (its object) shows.
#include "engine/core/component.h"
#include "engine/ui/text.h"

#include <string>

namespace game {

class RunOptions : public engine::Component {
  public:
    engine::Ref<engine::Text> ghostLabel;
    engine::Ref<engine::Text> speedLabel;
    engine::Ref<engine::Text> noDamageLabel;
    engine::Ref<engine::Text> forgivingJumpsLabel;

    void ToggleGhost();
    void NextSpeed();
    void ToggleNoDamage();
    void ToggleForgivingJumps();

    void onEnable() override;

  private:
    void ShowOptions();
};

} // namespace game
