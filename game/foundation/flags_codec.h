#pragma once
// How data writes the flag records: a pair of flags as [x, y].
#include "engine/content/codecs.h"
#include "game/foundation/flags.h"

namespace engine {

template <> struct FieldCodec<game::Bool2> {
    static void read(const Json& j, game::Bool2& out, LoadContext& ctx) {
        if (j.is_array() && j.size() == 2 && j[0].is_boolean() && j[1].is_boolean())
            out = {j[0].get<bool>(), j[1].get<bool>()};
        else
            ctx.error("expected [x, y] with true or false for each, got " + LoadContext::describe(j));
    }
};

} // namespace engine
