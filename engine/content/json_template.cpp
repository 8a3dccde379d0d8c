/*
 * Turns JSON object descriptions into live GameObjects in an engine. JsonTemplate::build sets up
 * one LoadContext and one ObjectIndex for its file and lets a Builder walk the objects depth
 * first, parents before children. A placed template runs a nested build with its own context and
 * index, and its errors are passed outwards. Most problems are recorded and the walk goes on, so
 * one run can report many of them. References between objects are resolved at the end, when the
 * index holds the whole file.
 */
#include "engine/content/json_template.h"

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {
namespace {

// Compared with Content::buildDepth, in which the outermost file counts as one level: a scene can
// hold templates nested 15 deep, and the 16th is refused.
constexpr int maxTemplateDepth = 16;

// The keys object() accepts. A new key must be added here as well as handled below, or each use of
// it is reported as unknown.
const char* const objectKeys[] = {"name",     "id",    "tag",        "layer",    "active",   "position",
                                  "rotation", "scale", "components", "children", "template", "set"};

// The state of one build call. It holds references to that call's context and index, so it must
// not outlive them.
struct Builder {
    Engine& engine;
    const TypeRegistry& registry;
    Content* content;
    LoadContext& ctx;
    ObjectIndex& index;

    // Applies only the keys that are present, each starting from the object's current value, so a
    // placed template keeps whatever its entry does not mention.
    void placement(GameObject& o, const Json& j) {
        if (j.contains("tag")) {
            auto s = ctx.at("tag");
            FieldCodec<std::string>::read(j["tag"], o.tag, ctx);
        }
        if (j.contains("layer")) {
            auto s = ctx.at("layer");
            const Json& l = j["layer"];
            int layer = -1;
            // The range is tested on the full 64-bit value before narrowing, so 4294967304 is
            // refused and not cut down to 8. Negative numbers and fractions such as 8.0 are not
            // unsigned in the parsed JSON and end in the error below, with the layer unchanged.
            if (l.is_number_unsigned() && l.get<std::uint64_t>() < 32)
                layer = l.get<int>();
            else if (l.is_string() && content)
                layer = content->settings().layerNamed(l.get<std::string>());
            if (layer < 0)
                ctx.error("expected a layer number 0 to 31 or a layer name, got " + l.dump());
            else
                o.setLayer(layer);
        }
        Transform& t = o.transform();
        if (j.contains("position")) {
            auto s = ctx.at("position");
            Vec3 p = t.localPosition();
            FieldCodec<Vec3>::read(j["position"], p, ctx);
            t.setLocalPosition(p);
        }
        if (j.contains("rotation")) {
            auto s = ctx.at("rotation");
            float r = t.localRotation();
            FieldCodec<float>::read(j["rotation"], r, ctx);
            t.setLocalRotation(r);
        }
        if (j.contains("scale")) {
            auto s = ctx.at("scale");
            Vec3 sc = t.localScale();
            if (j["scale"].is_array() && j["scale"].size() == 2) sc.z = 1;
            FieldCodec<Vec3>::read(j["scale"], sc, ctx);
            // A scale of two numbers ends with z 1 whatever the object had before: [2, 2] on a
            // template whose z scale is 3 gives z 1.
            if (j["scale"].is_array() && j["scale"].size() == 2) sc.z = 1;
            t.setLocalScale(sc);
        }
    }

    // Adds the listed components in order. A bad entry is reported and skipped, and the rest are
    // still added.
    void components(GameObject& o, const Json& list) {
        if (!list.is_array()) {
            auto s = ctx.at("components");
            ctx.error("expected a list of components");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& cj = list[i];
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                auto at = ctx.at("[" + std::to_string(i) + "]");
                ctx.error("a component needs a \"type\"");
                continue;
            }
            const std::string type = cj["type"].get<std::string>();
            // Errors name the component by its type, as in "Door.BoxCollider2D", and not by its
            // position in the list.
            auto at = ctx.at(type);
            const TypeInfo* info = registry.find(type);
            if (!info || !info->addTo) {
                ctx.error("unknown component type '" + type + "'");
                continue;
            }
            auto [component, self] = info->addTo(o);
            // "type" and "enabled" belong to the entry itself and are handled here, so they are
            // named apart from the component's fields.
            info->readFields(self, cj, ctx, {"type", "enabled"});
            if (cj.contains("enabled")) {
                auto en = ctx.at("enabled");
                bool enabled = true;
                FieldCodec<bool>::read(cj["enabled"], enabled, ctx);
                component->setEnabled(enabled);
            }
        }
    }

    // Changes components the object already has and adds none. The match is on the exact dynamic
    // type, so a base class name does not find a derived component. The loop does not stop at a
    // match: with two components of one type, the last gets the fields.
    void overrides(GameObject& o, const Json& set) {
        auto s = ctx.at("set");
        if (!set.is_object()) {
            ctx.error("expected an object of component type to fields");
            return;
        }
        for (auto it = set.begin(); it != set.end(); ++it) {
            auto at = ctx.at(it.key());
            const TypeInfo* info = registry.find(it.key());
            Component* target = nullptr;
            if (info)
                for (const auto& c : o.components())
                    if (std::type_index(typeid(*c)) == info->type) target = c.get();
            if (!target) {
                ctx.error("the template's root has no " + it.key() + " component");
                continue;
            }
            if (!it.value().is_object()) {
                ctx.error("expected an object of fields");
                continue;
            }
            // Components are registered with their concrete type, so the pointer is the object itself.
            info->readFields(target, it.value(), ctx);
        }
    }

    // Builds the named template under parent and returns its root, or null once the reason is
    // reported.
    GameObject* fromTemplate(const Json& j, GameObject* parent) {
        auto s = ctx.at("template");
        if (!j["template"].is_string()) {
            ctx.error("expected a template name");
            return nullptr;
        }
        if (!content) {
            ctx.error("templates can only be used with a content folder");
            return nullptr;
        }
        auto tpl = content->templateNamed(j["template"].get<std::string>(), ctx);
        if (!tpl) return nullptr;
        // A template that contains itself would recurse without end. Each nested build raises
        // buildDepth by one, so the chain stops here with an error.
        if (content->buildDepth >= maxTemplateDepth) {
            ctx.error("templates nest more than " + std::to_string(maxTemplateDepth) +
                      " deep (does one contain itself?)");
            return nullptr;
        }
        // The nested build reports into its own list. Its errors already carry the template's file
        // and path, so they are added as they are, without this context's path.
        std::vector<LoadError> inner;
        GameObject* o = tpl->build(engine, parent, inner);
        for (const auto& e : inner)
            ctx.add(e);
        return o;
    }

    // The objects a placed template made can be named from this file too ("Guide/Sprite").
    void indexPlacedChildren(GameObject& o, const std::string& path) {
        for (GameObject* child : o.children()) {
            const std::string childPath = path + "/" + child->name;
            // The id is left empty because ids inside a template belong to that template's own
            // index. Two copies of one template therefore do not clash over ids.
            index.add(*child, childPath, {});
            indexPlacedChildren(*child, childPath);
        }
    }

    // Builds one object and its children, and returns null if the entry is not an object or its
    // template fails; the entry's children are then skipped too. Paths join names with '/': a
    // "Door" inside "Room1" becomes "Room1/Door".
    GameObject* object(const Json& j, GameObject* parent, const std::string& parentPath,
                       std::size_t position) {
        if (!j.is_object()) {
            auto s = ctx.at(parentPath + "[" + std::to_string(position) + "]");
            ctx.error("expected an object");
            return nullptr;
        }
        std::string name = "Object";
        if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        GameObject* o = nullptr;
        {
            // The segment is the whole path from the top, so this scope closes before the children
            // are visited. Otherwise a child's errors would read "Room1.Room1/Door".
            auto s = ctx.at(path);
            for (auto it = j.begin(); it != j.end(); ++it)
                if (std::find(std::begin(objectKeys), std::end(objectKeys), it.key()) ==
                    std::end(objectKeys)) {
                    auto k = ctx.at(it.key());
                    ctx.error("unknown key of an object");
                }
            if (j.contains("name") && !j["name"].is_string()) {
                auto k = ctx.at("name");
                ctx.error("expected a string, got " + LoadContext::describe(j["name"]));
            }
            if (j.contains("template")) {
                o = fromTemplate(j, parent);
                if (!o) return nullptr;
                if (j.contains("name")) o->name = name;
            } else {
                o = &engine.createObject(name, parent);
            }
            std::string id;
            if (j.contains("id")) {
                auto k = ctx.at("id");
                FieldCodec<std::string>::read(j["id"], id, ctx);
                // The second object is still built and indexed, but a lookup by id returns the
                // first. An empty id is never stored, so it cannot count as a duplicate.
                if (index.byId(id)) ctx.error("the id '" + id + "' is used twice");
            }
            index.add(*o, path, id);
            // Must run before this entry's own "children" are built, since those index themselves
            // and would otherwise be entered twice.
            if (j.contains("template")) indexPlacedChildren(*o, path);
            placement(*o, j);
            if (j.contains("components")) components(*o, j["components"]);
            // Runs after "components", so "set" can also reach components this same entry has just
            // added.
            if (j.contains("set")) overrides(*o, j["set"]);
            if (j.contains("active")) {
                auto k = ctx.at("active");
                bool active = true;
                FieldCodec<bool>::read(j["active"], active, ctx);
                o->setActive(active);
            }
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) {
                auto s = ctx.at(path + ".children");
                ctx.error("expected a list of objects");
            } else {
                for (std::size_t i = 0; i < j["children"].size(); ++i)
                    object(j["children"][i], o, path, i);
            }
        }
        return o;
    }
};

} // namespace

// Returns the first object that could be built, or null if there was none; later objects are
// created as well but only the first is returned.
GameObject* JsonTemplate::build(Engine& engine, GameObject* parent, std::vector<LoadError>& errors) const {
    LoadContext ctx(registry_, file_, content_);
    ObjectIndex index;
    Builder b{engine, registry_, content_, ctx, index};
    if (content_) ++content_->buildDepth;
    GameObject* first = nullptr;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = b.object(objects_[i], parent, "", i);
        if (!first) first = o;
    }
    if (content_) --content_->buildDepth;
    // Waits until the loop is done so that an object can refer to one further down the file. The
    // errors are copied afterwards because resolving can add more.
    ctx.resolve(index);
    errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
    return first;
}

// Logs the problems and still returns whatever was built.
GameObject* JsonTemplate::build(Engine& engine, GameObject* parent) const {
    std::vector<LoadError> errors;
    GameObject* root = build(engine, parent, errors);
    for (const auto& e : errors)
        log::error(e.text());
    return root;
}

} // namespace engine
