#pragma once
// Clips what the children of its object draw, and where they take touches, to its rectangle: a map
// larger than its window shows only the part inside it.
//
//   {"type": "RectMask"}
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {};

} // namespace engine
