/*
 * Chains two tweens on one fade: the first darkens it, and its completion runs `middle` and starts
 * the second, which clears it and then runs `end`.
 */
#include "game/flow/screen_fade.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

engine::TweenHandle fadeTo(engine::FullScreenFade& fade, float amount, float seconds) {
    // The tween outlives this call, so its lambdas hold a Ref they can test instead of a reference
    // that could dangle.
    engine::Ref<engine::FullScreenFade> f(&fade);
    return engine::tweens(fade.engine())
        .tweenFloat([f] { return f ? f->amount() : 0.f; },
                    [f](float v) {
                        if (f) f->setAmount(v);
                    },
                    amount, seconds)
        .owner(fade);
}

} // namespace

void FadeAndDo(engine::FullScreenFade& fade, float seconds, std::function<void()> middle,
               std::function<void()> end) {
    engine::Ref<engine::FullScreenFade> f(&fade);
    fadeTo(fade, engine::FullScreenFade::darkAmount, seconds)
        .onComplete([f, seconds, middle = std::move(middle), end = std::move(end)] {
            if (middle) middle();
            // `middle` may have destroyed the fade; then the second half is skipped and `end`
            // never runs.
            if (!f) return;
            fadeTo(*f, engine::FullScreenFade::clearAmount, seconds).onComplete([end] {
                if (end) end();
            });
        });
}

} // namespace game
