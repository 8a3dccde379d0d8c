/*
 * Shows the split text when a room exit reports a difference to the best run, and hides it some
 * time later. Show sets text and colour, opens the panel and starts HideLater, which waits out the
 * screen fade before counting.
 */
#include "game/replays/split_label.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/full_screen.h"
#include "game/replays/run_events.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string SplitText(float _difference) {
    // Rounded before the sign is chosen, so -0.004 reads "+0.00". The sign is printed apart from
    // the digits because -40 hundredths has 0 whole seconds, which would lose it.
    const long hundredths = std::lround(static_cast<double>(_difference) * 100.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%ld.%02ld", hundredths < 0 ? '-' : '+', std::labs(hundredths) / 100,
                  std::labs(hundredths) % 100);
    return buf;
}

void SplitLabel::onEnable() {
    splitListener_ = RunEvents::OnSplit.add(
        [this](int, float, std::optional<float> difference) { Show(difference); }, this);
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            const engine::Text* l = label.get();
            state["split"] = l && panel && panel->activeSelf() ? l->text : std::string();
        },
        this);
}

void SplitLabel::onDisable() {
    RunEvents::OnSplit.remove(splitListener_);
    engine::runStateWriters().remove(stateWriter_);
}

void SplitLabel::onStart() {
    if (panel) panel->setActive(false);
}

void SplitLabel::Show(std::optional<float> _difference) {
    engine::Text* l = label.get();
    if (!l || !_difference) return;
    l->text = SplitText(*_difference);
    l->color = *_difference <= 0 ? aheadColor : behindColor;
    if (panel) panel->setActive(true);
    // Ends the previous countdown, which would otherwise hide this split too early.
    hide_cr.stop();
    hide_cr = startRoutine(HideLater());
}

engine::Routine SplitLabel::HideLater() {
    // A room change darkens the whole screen, HUD and all, for a while after the exit: the label's two
    // seconds are counted once the screen is clear again (or when no fade has come by then).
    if (const engine::FullScreenFade* fade = engine().findFirst<engine::FullScreenFade>()) {
        bool covered = false;
        float waited = 0;
        // Ends once a fade has been seen and has cleared, or after longestFadeWait. Zero coverage
        // alone is not enough, as the fade may not have begun yet.
        while (waited < longestFadeWait && !(covered && fade->coverage() <= 0)) {
            covered = covered || fade->coverage() > 0;
            co_await engine::nextFrame();
            waited += engine::gameTime().frameDelta;
        }
    }
    co_await engine::waitSeconds(shownSeconds);
    if (panel) panel->setActive(false);
}

} // namespace game
