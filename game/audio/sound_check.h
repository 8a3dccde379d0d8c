#pragma once
// The content check that every effect and track the game can ask for has a sound file that reads.
#include "engine/content/validator.h"

namespace game {
engine::ContentCheck soundContentCheck();
} // namespace game
