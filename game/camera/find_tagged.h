#pragma once
// Finding the object a camera follows when data names none.
#include "engine/core/engine.h"

#include <string_view>

namespace game {

// The first active object with that tag, roots in creation order and each one's children depth first.
engine::GameObject* findTagged(const engine::Engine& engine, std::string_view tag);

} // namespace game
