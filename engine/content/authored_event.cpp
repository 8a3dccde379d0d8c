/*
 * Reads lists of calls from JSON and runs them on components. Reading looks up the component type
 * and operation at once, while target objects are filled in by deferred resolvers. Problems go to
 * the load context and reading carries on with the next call. A call whose type or operation was
 * not found stays in the list without an operation, and invoke passes over it.
 */
#include "engine/content/authored_event.h"

#include "engine/core/log.h"

namespace engine {

void AuthoredEvent::invoke() const {
    for (const Call& c : calls_) {
        GameObject* o = c.target.get();
        if (!o || !c.op) continue;
        for (const auto& comp : o->components()) {
            // The type must match exactly, so a component of a derived class is not taken. The
            // first live match gets the call; leaving the loop right after it means the component
            // list is not walked further once the operation has run.
            if (!comp->alive() || std::type_index(typeid(*comp)) != c.type->type) continue;
            c.op->call(*comp, c.arg);
            break;
        }
    }
}

namespace {
bool readArg(const Json& j, const MethodInfo& op, AuthoredEvent::Call& call, LoadContext& ctx) {
    const ArgKind kind = op.arg;
    auto s = ctx.at("arg");
    auto wrong = [&] {
        ctx.error(std::string("the operation ") + call.method + " takes " + argKindName(kind) + ", got " +
                  LoadContext::describe(j));
        return false;
    };
    switch (kind) {
    case ArgKind::None:
        return true;
    case ArgKind::Bool:
        if (!j.is_boolean()) return wrong();
        call.arg = j.get<bool>();
        return true;
    case ArgKind::Int:
        // Stricter than an int field: 3.0 is refused here, because JSON stores it as a
        // floating-point number.
        if (!j.is_number_integer()) return wrong();
        if (!codec::expectNumberOf<int>(j, ctx)) return false;
        call.arg = j.get<int>();
        return true;
    case ArgKind::Float:
        // Whole numbers are accepted too, so 1 becomes 1.0f.
        if (!j.is_number()) return wrong();
        if (!codec::expectNumberOf<float>(j, ctx)) return false;
        call.arg = j.get<float>();
        return true;
    case ArgKind::String:
        if (!j.is_string()) return wrong();
        call.arg = j.get<std::string>();
        if (op.argIsSceneName) checkSceneName(j.get<std::string>(), ctx);
        return true;
    case ArgKind::Object: {
        // The argument holds an empty object reference until the deferred resolver fills it. That
        // resolver keeps a reference to call, so the list must not reallocate before then.
        call.arg = Ref<GameObject>();
        return codec::parseObjectRef(j, ctx, [&call](GameObject* o) { call.arg = Ref<GameObject>(o); });
    }
    }
    return false;
}
} // namespace

void FieldCodec<AuthoredEvent>::read(const Json& j, AuthoredEvent& out, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.error("expected a list of calls, got " + LoadContext::describe(j));
        return;
    }
    out.calls().clear();
    // Each element adds at most one call, so this capacity is never exceeded.
    out.calls().reserve(j.size()); // resolvers below keep pointers into this list
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto s = ctx.at("[" + std::to_string(i) + "]");
        const Json& c = j[i];
        if (!c.is_object() || !c.contains("object") || !c.contains("component") || !c.contains("method")) {
            ctx.error("a call needs \"object\", \"component\" and \"method\"");
            continue;
        }
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "object" && it.key() != "component" && it.key() != "method" &&
                it.key() != "arg") {
                auto k = ctx.at(it.key());
                // Reported, but the rest of the call is still read.
                ctx.error("unknown key in a call");
            }
        if (!c["component"].is_string() || !c["method"].is_string()) {
            ctx.error("\"component\" and \"method\" must be strings");
            continue;
        }
        // Added before the lookups, so a call that fails them still takes a place. The malformed
        // ones rejected above do not, and the list can be shorter than the JSON array.
        AuthoredEvent::Call& call = out.calls().emplace_back();
        call.component = c["component"].get<std::string>();
        call.method = c["method"].get<std::string>();
        call.type = ctx.registry().find(call.component);
        // A registered type without addTo is reported as unknown as well.
        if (!call.type || !call.type->addTo) {
            auto k = ctx.at("component");
            ctx.error("unknown component type '" + call.component + "'");
            continue;
        }
        auto m = call.type->methods.find(call.method);
        if (m == call.type->methods.end()) {
            auto k = ctx.at("method");
            ctx.error("the component " + call.component + " has no operation '" + call.method + "'");
            continue;
        }
        // Points into the registry's type information, which has to outlive this event.
        call.op = &m->second;
        // Presence is what counts: "arg": null is still an argument, and an error for an operation
        // that takes none.
        if (call.op->arg == ArgKind::None && c.contains("arg")) {
            auto k = ctx.at("arg");
            ctx.error("the operation " + call.method + " takes no argument");
        } else if (call.op->arg != ArgKind::None && !c.contains("arg")) {
            ctx.error(std::string("the operation ") + call.method + " needs an argument (" +
                      argKindName(call.op->arg) + ")");
        } else if (c.contains("arg")) {
            readArg(c["arg"], *call.op, call, ctx);
        }
        auto k = ctx.at("object");
        const std::string type = call.component;
        AuthoredEvent::Call* slot = &call;
        // Whether the target has the component can only be checked once the object is resolved.
        // slot and ctx are kept by address, so both must still exist when the resolver runs.
        codec::parseObjectRef(c["object"], ctx, [slot, &ctx, type](GameObject* o) {
            slot->target = o;
            // Null was either written in the data or already reported by parseObjectRef.
            if (!o) return;
            bool has = false;
            for (const auto& comp : o->components())
                has |= std::type_index(typeid(*comp)) == slot->type->type;
            if (!has) ctx.error("the object '" + o->name + "' has no " + type + " component");
        });
    }
}

} // namespace engine
