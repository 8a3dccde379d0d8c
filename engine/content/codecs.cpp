/*
 * Checks JSON values before the field codecs convert them. Each check reports its problem to the
 * load context and returns false, and the codecs here then leave the field as it was. Object
 * references take two steps: their form is checked at once, and the lookup is deferred until an
 * object index is available.
 */
#include "engine/content/codecs.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {
namespace codec {
namespace {
// Three significant digits are enough for a message: the largest float reads "3.4e+38" and the
// largest 32-bit int "2.15e+09".
std::string shortText(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 3);
    return std::string(buf, ec == std::errc() ? end : buf);
}
} // namespace

bool expectNumber(const Json& j, LoadContext& ctx) {
    if (j.is_number()) return true;
    ctx.error("expected a number, got " + LoadContext::describe(j));
    return false;
}

bool expectNumberUpTo(const Json& j, double largest, LoadContext& ctx) {
    if (!expectNumber(j, ctx)) return false;
    const double v = j.get<double>();
    // Tested before the range, because a comparison with NaN is false and would let it through.
    if (!std::isfinite(v)) {
        ctx.error("expected a finite number, got " + j.dump());
        return false;
    }
    if (std::abs(v) > largest) {
        ctx.error(j.dump() + " is out of range: this field holds numbers up to ±" + shortText(largest));
        return false;
    }
    return true;
}

bool expectWholeNumber(const Json& j, double lowest, double highest, LoadContext& ctx) {
    // 3.0 counts as whole and 3.5 does not.
    const bool whole = j.is_number_integer() || (j.is_number_float() && std::isfinite(j.get<double>()) &&
                                                 j.get<double>() == std::trunc(j.get<double>()));
    if (!whole) {
        ctx.error("expected a whole number, got " + LoadContext::describe(j));
        return false;
    }
    // Compared exactly: an integer beyond the range of a double's whole numbers is far out anyway.
    const bool fits = j.is_number_unsigned()  ? static_cast<double>(j.get<std::uint64_t>()) <= highest
                      : j.is_number_integer() ? static_cast<double>(j.get<std::int64_t>()) >= lowest &&
                                                    static_cast<double>(j.get<std::int64_t>()) <= highest
                                              : j.get<double>() >= lowest && j.get<double>() <= highest;
    // For an unsigned 8-bit field, 255 and 255.0 pass, while 256 and -1 are refused instead of
    // wrapping round in the conversion.
    if (!fits) {
        ctx.error(j.dump() + " is out of range: this field holds whole numbers from " + shortText(lowest) +
                  " to " + shortText(highest));
        return false;
    }
    return true;
}

bool expectNumbers(const Json& j, std::size_t min, std::size_t max, LoadContext& ctx) {
    const std::string want =
        min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
    // Once this function returns true, callers index the first min elements without checking and
    // test the size only for optional ones, such as a colour's alpha.
    if (!j.is_array() || j.size() < min || j.size() > max) {
        ctx.error("expected a list of " + want + " numbers, got " + LoadContext::describe(j));
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.error("expected a list of " + want + " numbers, got " + LoadContext::describe(j[i]) +
                      " inside");
            return false;
        }
        auto at = ctx.at("[" + std::to_string(i) + "]");
        // Range errors carry the element's index, as in "[2]".
        if (!expectNumberOf<float>(j[i], ctx)) return false;
    }
    return true;
}

// True means that the form was right, not that the object exists. Except for null, assign runs
// later, so whatever it refers to must live until the deferred step.
bool parseObjectRef(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> assign) {
    if (j.is_null()) {
        assign(nullptr);
        return true;
    }
    // The size test refuses objects with extra keys. contains comes before the lookup, since
    // reading a missing key of a const JSON object is not allowed.
    const bool byPath =
        j.is_string() || (j.is_object() && j.size() == 1 && j.contains("object") && j["object"].is_string());
    const bool byId = j.is_object() && j.size() == 1 && j.contains("id") && j["id"].is_string();
    if (!byPath && !byId) {
        ctx.error("expected an object reference (\"Path/To/Object\", {\"object\": \"Path/To/Object\"}, "
                  "{\"id\": \"name\"} or null), got " +
                  LoadContext::describe(j));
        return false;
    }
    const std::string key = j.is_string() ? j.get<std::string>()
                            : byPath      ? j["object"].get<std::string>()
                                          : j["id"].get<std::string>();
    // The key is copied into the resolver, so it does not depend on the JSON value still being
    // there.
    ctx.defer([key, byPath, assign = std::move(assign)](const ObjectIndex& index, LoadContext& c) {
        GameObject* o = byPath ? index.byPath(key) : index.byId(key);
        if (!o)
            c.error(std::string("no object ") + (byPath ? "at path '" : "with id '") + key +
                    "' in this file");
        // Also called with null when nothing was found, so an old target does not stay in the
        // field.
        assign(o);
    });
    return true;
}

// Null comes back after the error is reported, and the caller must stop there.
const TypeInfo* recordType(std::type_index t, LoadContext& ctx) {
    const TypeInfo* info = ctx.registry().find(t);
    if (!info) ctx.error("this kind of record is not registered");
    return info;
}

} // namespace codec

void FieldCodec<Color>::read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The digits are checked here because strtol would quietly stop at the first bad
        // character.
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) {
            ctx.error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
            return;
        }
        // "#ff8000" gives 255/255 = 1, 128/255 = about 0.5 and 0, with alpha 1 as there is no
        // fourth pair.
        auto byte = [&](std::size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.f;
        };
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
        return;
    }
    // Numbers in a list are taken as written; values outside 0..1 are not clamped.
    if (codec::expectNumbers(j, 3, 4, ctx))
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
               j.size() > 3 ? j[3].get<float>() : 1.f};
}

} // namespace engine

#include "engine/content/references.h"

namespace engine::codec {
// Checks only that a name is given and a content folder is set, not that such a file exists. out
// is changed only on success.
bool fileName(const Json& j, LoadContext& ctx, std::string& out) {
    if (!j.is_string()) {
        ctx.error("expected a name, got " + LoadContext::describe(j));
        return false;
    }
    if (!ctx.content()) {
        ctx.error("files can only be named with a content folder");
        return false;
    }
    out = j.get<std::string>();
    return true;
}
} // namespace engine::codec
