#pragma once
#include "engine/content/validator.h"

namespace game {
// Scenes of the scene list ship their level timers' typed clear password empty: it is typed only to run
// DeleteTimesForThisLevel, and a kept one would be read by anyone reading the scene.
void checkTypedPasswords(engine::Content& content, engine::ValidationReport& report);
} // namespace game
