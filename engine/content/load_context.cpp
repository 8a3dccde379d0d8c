/*
 * Keeps track of where a loader is in a file, collects its errors and looks up built objects by
 * path or id. Scopes push and pop path segments, and error() joins the current ones into the
 * reported path. Work put off with defer() runs when resolve() is called with the index.
 */
#include "engine/content/load_context.h"

namespace engine {

void ObjectIndex::add(GameObject& o, const std::string& path, const std::string& id) {
    paths_.emplace_back(path, &o);
    if (!id.empty()) ids_.emplace_back(id, &o);
}

// Names may repeat, so several objects can share a path; the first one added is found.
GameObject* ObjectIndex::byPath(const std::string& path) const {
    for (auto& [p, o] : paths_)
        if (p == path) return o;
    return nullptr;
}

GameObject* ObjectIndex::byId(const std::string& id) const {
    for (auto& [i, o] : ids_)
        if (i == id) return o;
    return nullptr;
}

// Segments are joined with '.', except before an index: "Door", "points", "[1]" gives
// "Door.points[1]". Empty segments are skipped, which also keeps front() valid.
std::string LoadContext::path() const {
    std::string out;
    for (const auto& s : path_) {
        if (s.empty()) continue;
        if (!out.empty() && s.front() != '[') out += '.';
        out += s;
    }
    return out;
}

void LoadContext::error(const std::string& what) {
    errors_.push_back({file_, path(), what});
}

// Copies the path, because the scopes that made it are gone by the time the resolver runs.
void LoadContext::defer(Resolver r) {
    pending_.push_back({path_, std::move(r)});
}

void LoadContext::resolve(const ObjectIndex& index) {
    // The list is moved out first, so a resolver that defers more work does not change the vector
    // being walked. Such work waits for another resolve().
    auto pending = std::move(pending_);
    pending_.clear();
    const auto saved = path_;
    for (auto& p : pending) {
        path_ = p.path;
        p.resolve(index, *this);
    }
    path_ = saved;
}

std::string LoadContext::describe(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::number_float:
        return "a number";
    default:
        return "an integer";
    }
}

} // namespace engine
