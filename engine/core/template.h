#pragma once
// Something that can build a tree of objects: a template file, or a test's hand-made tree.
namespace engine {

class Engine;
class GameObject;

class Template {
  public:
    virtual ~Template() = default;
    // Creates the objects (as children of parent, when given) and returns the root.
    // Called inside a creation batch, so no notification runs until the whole tree exists.
    virtual GameObject* build(Engine& engine, GameObject* parent) const = 0;
};

} // namespace engine
