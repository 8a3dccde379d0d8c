/*
 * Looks up registered types and enumerations and uses them to turn JSON objects into the fields of
 * components and records. readFields drives the reading: it matches each key to a FieldInfo, whose
 * function writes into the object, and reports unknown keys to the context instead of stopping.
 * Type registration passes through refuseDuplicate first, which keeps the lookups by name and by
 * type in step.
 */
#include "engine/content/registry.h"

#include "engine/content/codecs.h"
#include "engine/content/content.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void checkSceneName(const std::string& name, LoadContext& ctx) {
    const Content* content = ctx.content();
    if (!content || name.empty()) return;
    const auto& scenes = content->settings().scenes;
    if (scenes.empty() || std::find(scenes.begin(), scenes.end(), name) != scenes.end()) return;
    ctx.error("no scene named '" + name + "' in the scene list (project.json: scenes)");
}

void readSceneName(const Json& j, std::string& out, LoadContext& ctx) {
    FieldCodec<std::string>::read(j, out, ctx);
    checkSceneName(out, ctx);
}

const char* argKindName(ArgKind k) {
    switch (k) {
    case ArgKind::None:
        return "no argument";
    case ArgKind::Bool:
        return "true or false";
    case ArgKind::Int:
        return "a whole number";
    case ArgKind::Float:
        return "a number";
    case ArgKind::String:
        return "a string";
    case ArgKind::Object:
        return "an object reference";
    }
    return "?";
}

// The first match wins, so a type that registers its own field before calling inherit keeps it
// over a base field of the same name.
const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

// Goes by the keys present in the JSON, so a field the file leaves out keeps the value it already
// had. self must point to the concrete type the fields were registered for, since their functions
// cast it back from void*.
void TypeInfo::readFields(void* self, const Json& j, LoadContext& ctx,
                          std::initializer_list<const char*> skip) const {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (std::any_of(skip.begin(), skip.end(), [&](const char* s) { return key == s; })) continue;
        auto s = ctx.at(key);
        if (const FieldInfo* f = field(key)) {
            f->read(self, it.value(), ctx);
        } else if (key == nestedFieldsKey && it.value().is_object()) {
            // Reached only when the type has no field of its own called "fields". Names in here
            // bypass the skip list, which is how a field called "type" can be read.
            for (auto inner = it.value().begin(); inner != it.value().end(); ++inner) {
                auto n = ctx.at(inner.key());
                if (const FieldInfo* nf = field(inner.key()))
                    nf->read(self, inner.value(), ctx);
                else
                    ctx.error("unknown field of " + name);
            }
        } else {
            ctx.error("unknown field of " + name);
        }
    }
    // Runs even after errors above, so a check must cope with fields that were not read.
    if (check) check(self, ctx);
}

// Takes an exact name or a listed number: with Left = 0 and Right = 1, "Right" and 1 both give 1,
// while 2 gives nullopt.
std::optional<int> EnumInfo::parse(const Json& j) const {
    for (const auto& [n, v] : values) {
        if (j.is_string() && j.get<std::string>() == n) return v;
        if (j.is_number_integer() && j.get<int>() == v) return v;
    }
    return std::nullopt;
}

std::string EnumInfo::listNames() const {
    std::string out;
    for (const auto& [n, v] : values)
        out += (out.empty() ? "" : ", ") + n;
    return name + " (" + out + ")";
}

// add calls this before it touches either map, so a throw leaves the registry as it was.
void TypeRegistry::refuseDuplicate(const std::string& name, std::type_index type) const {
    if (byName_.contains(name)) throw std::logic_error("the type name '" + name + "' is registered twice");
    if (auto it = byType_.find(type); it != byType_.end())
        throw std::logic_error("'" + name + "' names a type already registered as '" + it->second->name +
                               "'");
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::findEnum(std::type_index t) const {
    auto it = enums_.find(t);
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::componentNames() const {
    std::vector<std::string> out;
    for (const auto& [n, t] : byName_)
        if (t->addTo) out.push_back(n);
    return out;
}

std::vector<std::string> TypeRegistry::recordNames() const {
    std::vector<std::string> out;
    for (const auto& [n, t] : byName_)
        if (t->make) out.push_back(n);
    return out;
}

} // namespace engine
