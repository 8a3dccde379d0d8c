/*
 * Keeps the object tree and the cached active state in step. Changes to the active flag or the
 * parent both end in refreshActive, which recomputes the state, tells the engine when it flipped
 * and then walks down the children. A component is given its object and its owner before the
 * engine registers it.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(engine), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_) return;
    layer_ = layer;
    engine_.layerChanged.raise(*this);
}

void GameObject::setActive(bool active) {
    if (!alive() || activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void GameObject::refreshActive() {
    // A child with its own flag off stays inactive when its parent turns on: the result equals the
    // cached value, so its subtree is left alone.
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now)
        engine_.notifyActivated(*this);
    else
        engine_.notifyDeactivated(*this);
    // An index stays usable if a notification adds children, where an iterator could be
    // invalidated.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->refreshActive();
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return; // refuse a cycle
    // Read before relinking, so that the same world pose can be set again under the new parent.
    const Vec3 world = transform_.position();
    const float worldRotation = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        transform_.setPosition(world);
        transform_.setRotation(worldRotation);
    }
    transform_.touch();
    refreshActive();
}

GameObject* GameObject::findChild(std::string_view path) const {
    const auto slash = path.find('/');
    // For "Arm/Hand" the head is "Arm" and "Hand" is sought below it. If one "Arm" lacks it, the
    // next sibling of that name is tried.
    const std::string_view head = path.substr(0, slash);
    for (GameObject* c : children_) {
        if (!c->alive() || c->name != head) continue;
        if (slash == std::string_view::npos) return c;
        if (GameObject* found = c->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

Component& GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    components_.push_back(std::move(c));
    engine_.registerComponent(ref);
    return ref;
}

void GameObject::kill() {
    markDead();
}

} // namespace engine
