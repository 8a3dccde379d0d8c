#pragma once
// Art referenced from data by name.
#include "engine/content/registry.h"
#include "engine/render/sprite.h"

#include <memory>

namespace engine {

template <> struct FieldCodec<Sprite> { static void read(const Json& j, Sprite& out, LoadContext& ctx); };

template <> struct FieldCodec<std::shared_ptr<Texture>> {
    static void read(const Json& j, std::shared_ptr<Texture>& out, LoadContext& ctx);
};

} // namespace engine
