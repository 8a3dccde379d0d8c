#pragma once
// The names data uses for component types, their fields and their operations, and for enumerations
// and records. Loading a scene and validating content both go through it, so they cannot disagree.
//
//   registry.component<Rotator>("Rotator").field("speed", &Rotator::speed).method("Spin", &Rotator::Spin);
//   registry.enumeration<Side>("Side", {{"Left", Side::Left}, {"Right", Side::Right}});
//   registry.record<Room>("Room").field("name", &Room::name);
//
// Each name and each type is registered once; a second registration throws std::logic_error.
#include "engine/content/load_context.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {

template <class T, class Enable = void> struct FieldCodec;

// The argument an authored call passes to an operation.
using CallArg = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;
enum class ArgKind { None, Bool, Int, Float, String, Object };
const char* argKindName(ArgKind k);

struct MethodInfo {
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const CallArg&)> call;
    bool argIsSceneName = false; // a string argument that must name a scene of the scene list
};

// A scene name read from data must be in the project's scene list; reported where it was read. Content
// read without project settings (no scene list) is not checked.
void checkSceneName(const std::string& name, LoadContext& ctx);
// Reads a string field that holds a scene's name and checks it.
void readSceneName(const Json& j, std::string& out, LoadContext& ctx);

struct FieldInfo {
    std::string name;
    std::function<void(void* self, const Json&, LoadContext&)> read;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::map<std::string, MethodInfo> methods;
    // Components: adds one to an object and returns it with a pointer to the concrete type.
    std::function<std::pair<Component*, void*>(GameObject&)> addTo;
    // Records: a fresh default value.
    std::function<std::shared_ptr<void>()> make;
    // Checks across fields once they are all read (a transition to a state that exists, ...).
    std::function<void(const void* self, LoadContext&)> check;

    const FieldInfo* field(const std::string& n) const;
    // Fields whose names the file itself uses (a component's or record's own "type") are given
    // inside this key: {"type": "Melees", "fields": {"type": "Mid"}}.
    static constexpr const char* nestedFieldsKey = "fields";
    // Reads a JSON object's members into self; `skip` names keys handled by the caller.
    void readFields(void* self, const Json& j, LoadContext& ctx,
                    std::initializer_list<const char*> skip = {}) const;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    std::optional<int> parse(const Json& j) const;
    std::string listNames() const;
};

class TypeRegistry {
  public:
    template <class T> class Builder {
      public:
        explicit Builder(TypeInfo& info) : info_(info) {}

        template <class F, class C>
        requires std::derived_from<T, C> Builder& field(std::string name, F C::*member) {
            info_.fields.push_back({std::move(name), [member](void* self, const Json& j, LoadContext& ctx) {
                                        FieldCodec<F>::read(j, static_cast<T*>(self)->*member, ctx);
                                    }});
            return *this;
        }

        // A string field holding a scene's name, checked against the scene list.
        template <class C>
        requires std::derived_from<T, C> Builder& sceneField(std::string name, std::string C::*member) {
            info_.fields.push_back({std::move(name), [member](void* self, const Json& j, LoadContext& ctx) {
                                        readSceneName(j, static_cast<T*>(self)->*member, ctx);
                                    }});
            return *this;
        }

        // An operation whose argument is a scene's name, checked against the scene list.
        template <class C>
        requires std::derived_from<T, C> Builder& sceneMethod(std::string name,
                                                              void (C::*fn)(const std::string&)) {
            method(name, fn);
            info_.methods[name].argIsSceneName = true;
            return *this;
        }

        template <class C>
        requires std::derived_from<T, C> Builder& method(std::string name, void (C::*fn)()) {
            info_.methods[std::move(name)] = {
                ArgKind::None, [fn](Component& c, const CallArg&) { (static_cast<T&>(c).*fn)(); }};
            return *this;
        }

        template <class C, class A>
        requires std::derived_from<T, C> Builder& method(std::string name, void (C::*fn)(A)) {
            using Arg = std::remove_cvref_t<A>;
            MethodInfo m;
            m.arg = kindOf<Arg>();
            m.call = [fn](Component& c, const CallArg& a) { (static_cast<T&>(c).*fn)(argAs<Arg>(a)); };
            info_.methods[std::move(name)] = std::move(m);
            return *this;
        }

        Builder& check(std::function<void(const T&, LoadContext&)> fn) {
            info_.check = [fn = std::move(fn)](const void* self, LoadContext& ctx) {
                fn(*static_cast<const T*>(self), ctx);
            };
            return *this;
        }

        // Takes every field and operation of an already registered base type.
        Builder& inherit(const TypeInfo& base) {
            for (const auto& f : base.fields)
                info_.fields.push_back(f);
            for (const auto& [n, m] : base.methods)
                info_.methods.emplace(n, m);
            return *this;
        }

      private:
        template <class A> static constexpr ArgKind kindOf() {
            if constexpr (std::is_same_v<A, bool>)
                return ArgKind::Bool;
            else if constexpr (std::is_same_v<A, int>)
                return ArgKind::Int;
            else if constexpr (std::is_same_v<A, float>)
                return ArgKind::Float;
            else if constexpr (std::is_same_v<A, std::string>)
                return ArgKind::String;
            else {
                static_assert(std::is_same_v<A, GameObject*>,
                              "operations take bool, int, float, string or GameObject*");
                return ArgKind::Object;
            }
        }
        template <class A> static A argAs(const CallArg& a) {
            if constexpr (std::is_same_v<A, GameObject*>)
                return std::get<Ref<GameObject>>(a).get();
            else
                return std::get<A>(a);
        }
        TypeInfo& info_;
    };

    template <class T>
    requires std::derived_from<T, Component> && std::default_initializable<T> Builder<T>
    component(std::string name) {
        TypeInfo& info = add<T>(std::move(name));
        info.addTo = [](GameObject& o) -> std::pair<Component*, void*> {
            T& c = o.addComponent<T>();
            return {&c, &c};
        };
        return Builder<T>(info);
    }

    template <class T>
    requires std::default_initializable<T> Builder<T> record(std::string name) {
        TypeInfo& info = add<T>(std::move(name));
        info.make = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        return Builder<T>(info);
    }

    template <class E>
    void enumeration(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
        EnumInfo info{std::move(name), {}};
        for (auto& [n, v] : values)
            info.values.emplace_back(n, static_cast<int>(v));
        enums_[typeid(E)] = std::move(info);
    }
    // Values numbered 0, 1, 2, ... in the order of their names.
    template <class E, std::size_t N>
    void enumeration(std::string name, const std::array<const char*, N>& names) {
        EnumInfo info{std::move(name), {}};
        for (std::size_t i = 0; i < N; ++i)
            info.values.emplace_back(names[i], static_cast<int>(i));
        enums_[typeid(E)] = std::move(info);
    }

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index t) const;
    const EnumInfo* findEnum(std::type_index t) const;
    std::vector<std::string> componentNames() const;
    std::vector<std::string> recordNames() const;

  private:
    // A name or a type registered twice would leave one of the two lookups pointing at the other entry
    // (or at a freed one), so both are refused.
    template <class T> TypeInfo& add(std::string name) {
        refuseDuplicate(name, typeid(T));
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        TypeInfo& ref = *info;
        byType_[typeid(T)] = &ref;
        byName_[std::move(name)] = std::move(info);
        return ref;
    }

    void refuseDuplicate(const std::string& name, std::type_index type) const;

    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    std::map<std::type_index, EnumInfo> enums_;
};

} // namespace engine

#include "engine/content/codecs.h"
