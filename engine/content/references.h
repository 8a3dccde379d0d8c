/*
 * Holds a reference from one JSON file to another as a name plus a shared pointer to the loaded
 * content. The codecs pass the name through codec::fileName, then ask the context's Content for
 * the value, so reading such a field also fetches what it names. A null clears both parts, and a
 * reference converts to true only when its value is there.
 */
#pragma once
// Fields that name other files: a template to instantiate, a record to read.
//   "bulletTemplate": "projectiles/stone"     (content/templates/projectiles/stone.json)
//   "levelData": "levels"                      (content/records/levels.json)
#include "engine/content/content.h"
#include "engine/content/json_template.h"
#include "engine/content/registry.h"

#include <memory>
#include <string>

namespace engine {

// Not aggregates, so they are not mistaken for records.
struct TemplateRef {
    TemplateRef() = default;
    std::string name;
    std::shared_ptr<const JsonTemplate> value;
    explicit operator bool() const { return static_cast<bool>(value); }
    const Template* get() const { return value.get(); }
};

template <class T> struct RecordRef {
    RecordRef() = default;
    std::string name;
    std::shared_ptr<const T> value;
    explicit operator bool() const { return static_cast<bool>(value); }
    const T* operator->() const { return value.get(); }
    const T& operator*() const { return *value; }
};

namespace codec {
bool fileName(const Json& j, LoadContext& ctx, std::string& out);
}

template <> struct FieldCodec<TemplateRef> {
    static void read(const Json& j, TemplateRef& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return;
        }
        // A refused name returns early and leaves value as it was.
        if (!codec::fileName(j, ctx, out.name)) return;
        out.value = ctx.content()->templateNamed(out.name, ctx);
    }
};

template <class T> struct FieldCodec<RecordRef<T>> {
    static void read(const Json& j, RecordRef<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!codec::fileName(j, ctx, out.name)) return;
        // The cast itself checks nothing; the typeid(T) in the request is what ties the returned
        // value to T.
        out.value = std::static_pointer_cast<const T>(ctx.content()->record(out.name, typeid(T), ctx));
    }
};

} // namespace engine
