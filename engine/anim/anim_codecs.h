#pragma once
// Reading an animation event checks that its component type has the operation it names.
#include "engine/anim/controller.h"
#include "engine/content/registry.h"

namespace engine {

template <> struct FieldCodec<AnimEvent> {
    static void read(const Json& j, AnimEvent& out, LoadContext& ctx);
};

} // namespace engine
