#pragma once
// How each kind of field value is read from JSON. Add a specialization of FieldCodec for a new kind.
#include "engine/content/registry.h"
#include "engine/core/math.h"

#include <array>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

namespace codec {
bool expectNumber(const Json& j, LoadContext& ctx);
// A finite number within ±`largest` (a field of a narrower type would turn it into infinity).
bool expectNumberUpTo(const Json& j, double largest, LoadContext& ctx);
// A list of min to max numbers, each one a float can hold.
bool expectNumbers(const Json& j, std::size_t min, std::size_t max, LoadContext& ctx);
// A whole number within [lowest, highest], written as an integer or as a number with nothing after
// the point.
bool expectWholeNumber(const Json& j, double lowest, double highest, LoadContext& ctx);

template <class T> bool expectNumberOf(const Json& j, LoadContext& ctx) {
    if constexpr (std::is_floating_point_v<T>)
        return expectNumberUpTo(j, static_cast<double>(std::numeric_limits<T>::max()), ctx);
    else
        return expectWholeNumber(j, static_cast<double>(std::numeric_limits<T>::lowest()),
                                 static_cast<double>(std::numeric_limits<T>::max()), ctx);
}
// An object reference: null, "Path/To/Object", {"object": "Path/To/Object"} or {"id": "someId"}.
bool parseObjectRef(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> assign);
const TypeInfo* recordType(std::type_index t, LoadContext& ctx);
} // namespace codec

template <> struct FieldCodec<bool> {
    static void read(const Json& j, bool& out, LoadContext& ctx) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            ctx.error("expected true or false, got " + LoadContext::describe(j));
    }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void read(const Json& j, T& out, LoadContext& ctx) {
        if (codec::expectNumberOf<T>(j, ctx))
            out = j.is_number_integer() ? j.get<T>() : static_cast<T>(j.get<double>());
    }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void read(const Json& j, T& out, LoadContext& ctx) {
        if (codec::expectNumberOf<T>(j, ctx)) out = j.get<T>();
    }
};

template <> struct FieldCodec<std::string> {
    static void read(const Json& j, std::string& out, LoadContext& ctx) {
        if (j.is_string())
            out = j.get<std::string>();
        else
            ctx.error("expected a string, got " + LoadContext::describe(j));
    }
};

template <> struct FieldCodec<Vec2> {
    static void read(const Json& j, Vec2& out, LoadContext& ctx) {
        if (codec::expectNumbers(j, 2, 2, ctx)) out = {j[0].get<float>(), j[1].get<float>()};
    }
};

template <> struct FieldCodec<Vec3> {
    static void read(const Json& j, Vec3& out, LoadContext& ctx) {
        if (codec::expectNumbers(j, 2, 3, ctx))
            out = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.f};
    }
};

template <> struct FieldCodec<Vec4> {
    static void read(const Json& j, Vec4& out, LoadContext& ctx) {
        if (codec::expectNumbers(j, 4, 4, ctx))
            out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <> struct FieldCodec<Color> { static void read(const Json& j, Color& out, LoadContext& ctx); };

template <class T> struct FieldCodec<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.error("expected a list, got " + LoadContext::describe(j));
            return;
        }
        out.clear();
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto s = ctx.at("[" + std::to_string(i) + "]");
            out.emplace_back();
            FieldCodec<T>::read(j[i], out.back(), ctx);
        }
    }
};

template <class V> struct FieldCodec<std::map<std::string, V>> {
    static void read(const Json& j, std::map<std::string, V>& out, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.error("expected an object, got " + LoadContext::describe(j));
            return;
        }
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto s = ctx.at(it.key());
            FieldCodec<V>::read(it.value(), out[it.key()], ctx);
        }
    }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(const Json& j, E& out, LoadContext& ctx) {
        const EnumInfo* info = ctx.registry().findEnum(typeid(E));
        if (!info) {
            ctx.error("this enumeration is not registered");
            return;
        }
        if (auto v = info->parse(j))
            out = static_cast<E>(*v);
        else
            ctx.error("expected one of " + info->listNames() + ", got " +
                      (j.is_string() ? "\"" + j.get<std::string>() + "\"" : j.dump()));
    }
};

// Records (plain structs registered with TypeRegistry::record) nest as JSON objects.
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_class_v<T> && std::is_aggregate_v<T>>> {
    static void read(const Json& j, T& out, LoadContext& ctx) {
        const TypeInfo* info = codec::recordType(typeid(T), ctx);
        if (!info) return;
        if (!j.is_object()) {
            ctx.error("expected an object (" + info->name + "), got " + LoadContext::describe(j));
            return;
        }
        info->readFields(&out, j, ctx);
    }
};

template <> struct FieldCodec<Ref<GameObject>> {
    static void read(const Json& j, Ref<GameObject>& out, LoadContext& ctx) {
        codec::parseObjectRef(j, ctx, [&out](GameObject* o) { out = o; });
    }
};

// A reference to a component: the object given, and the first component of the field's type on it.
template <class T> struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        codec::parseObjectRef(j, ctx, [&out, &ctx](GameObject* o) {
            if (!o) {
                out = nullptr;
                return;
            }
            T* c = o->getComponent<T>();
            if (!c) {
                const TypeInfo* info = ctx.registry().find(typeid(T));
                ctx.error("the object '" + o->name + "' has no " + (info ? info->name : std::string("such")) +
                          " component");
            }
            out = c;
        });
    }
};

} // namespace engine
