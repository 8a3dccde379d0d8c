#pragma once
// Where a loader is (file and path of fields) and what went wrong, as `file: path.to.field: what is wrong`.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class TypeRegistry;
class Content;

using Json = nlohmann::json;

struct LoadError {
    std::string file;
    std::string path;
    std::string what;
    // A problem found outside the loader (e.g. an art file) may come as one whole line in `what`.
    std::string text() const {
        return file.empty() ? what : file + ": " + (path.empty() ? std::string("(top)") : path) + ": " + what;
    }
};

// Finds objects by path ("Room1/Door") or id among the objects one file built.
class ObjectIndex {
  public:
    void add(GameObject& o, const std::string& path, const std::string& id);
    GameObject* byPath(const std::string& path) const;
    GameObject* byId(const std::string& id) const;

  private:
    std::vector<std::pair<std::string, GameObject*>> paths_, ids_;
};

class LoadContext {
  public:
    LoadContext(const TypeRegistry& registry, std::string file, Content* content = nullptr)
        : registry_(registry), content_(content), file_(std::move(file)) {}

    const TypeRegistry& registry() const { return registry_; }
    Content* content() const { return content_; }
    const std::string& file() const { return file_; }

    // Scoped path segments: `auto s = ctx.at("speed");`
    class Scope {
      public:
        Scope(LoadContext& c, std::string segment) : c_(c) { c_.path_.push_back(std::move(segment)); }
        ~Scope() { c_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        LoadContext& c_;
    };
    Scope at(std::string segment) { return Scope(*this, std::move(segment)); }
    std::string path() const;

    void error(const std::string& what);
    void add(const LoadError& e) { errors_.push_back(e); }
    const std::vector<LoadError>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

    // References to objects are resolved once every object of the file exists.
    using Resolver = std::function<void(const ObjectIndex&, LoadContext&)>;
    void defer(Resolver r);
    void resolve(const ObjectIndex& index);

    // Type errors are reported while building; the objects are only ever discarded in that case.
    static std::string describe(const Json& j);

  private:
    const TypeRegistry& registry_;
    Content* content_;
    std::string file_;
    std::vector<std::string> path_;
    std::vector<LoadError> errors_;
    struct Pending {
        std::vector<std::string> path;
        Resolver resolve;
    };
    std::vector<Pending> pending_;
};

} // namespace engine
