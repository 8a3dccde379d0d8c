/*
 * Holds its transform by value and owns its components, while parent and child links are plain
 * pointers that own nothing; the engine owns the objects. Component lookups use dynamic_cast in
 * the order of attachment and skip dead components, so asking for a base class also finds derived
 * ones. The searches up and down the tree repeat that single-object lookup at each step.
 */
#pragma once
// A scene object: name, tag, layer, active flag, place in the hierarchy, transform and components.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class GameObject : public Object {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // keepWorld: the object stays where it is in the world.
    void setParent(GameObject* parent, bool keepWorld = true);
    // Direct child by name, or a path of names separated by '/'.
    GameObject* findChild(std::string_view path) const;
    // Returns this object itself when it has no parent.
    GameObject& root();

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }

    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move empties c; the component keeps its address when ownership passes
        // on.
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) out.push_back(t);
        return out;
    }
    // This object first, then its children depth first.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        // Tested again at each level, so an inactive child hides its whole subtree while its
        // siblings are still searched.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Starts with this object and climbs to the root, without looking at active state.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool compareTag(std::string_view t) const { return tag == t; }

  private:
    friend class Engine;
    Component& attach(std::unique_ptr<Component> c);
    void refreshActive();
    void kill();

    Engine& engine_;
    Transform transform_;
    // Declared after the transform, so the components are destroyed while the transform still
    // exists.
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    // Mirrors parent_: setParent changes both sides, so each child listed here points back to this
    // object.
    std::vector<GameObject*> children_;
    // Kept within 0 to 31 by setLayer.
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached result of this object's flag and its parent's cached state. It starts true, which is
    // right for a new object without a parent.
    bool activeInHierarchy_ = true;
    bool keepAcrossLoads_ = false;
    bool destroying_ = false;
};

} // namespace engine
