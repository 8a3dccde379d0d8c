#pragma once
// The HUD's split: at each room exit, for two seconds of clear screen, how far ahead (green, "-1.25") or
// behind (red,
// "+0.40") of the best run's time at the same exit the player is. Nothing shows without a best run.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

#include <optional>
#include <string>

namespace game {

// "-1.25" ahead, "+0.40" behind, "+0.00" level: seconds to the hundredth.
std::string SplitText(float _difference);

class SplitLabel : public engine::Component {
  public:
    static constexpr float shownSeconds = 2.0f;    // on a clear screen
    static constexpr float longestFadeWait = 4.0f; // for the room change's fade to end
    engine::Ref<engine::GameObject> panel;         // shown while a split is
    engine::Ref<engine::Text> label;
    engine::Color aheadColor{0.50f, 0.92f, 0.45f, 1};
    engine::Color behindColor{1.00f, 0.42f, 0.35f, 1};

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    void Show(std::optional<float> _difference);
    engine::Routine HideLater();

    engine::ListenerId splitListener_ = 0, stateWriter_ = 0;
    engine::RoutineHandle hide_cr;
};

} // namespace game
