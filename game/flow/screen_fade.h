#pragma once
// The fade around a change the player should not see happen: the screen goes dark, the change is made at
// the dark point, and the screen comes back. Each half takes `seconds` of scaled time with the tweens'
// default ease. Fades are not queued: a second one started meanwhile drives the same amount too.
#include "engine/render/full_screen.h"

#include <functional>

namespace game {

void FadeAndDo(engine::FullScreenFade& fade, float seconds, std::function<void()> middle,
               std::function<void()> end = {});

} // namespace game
