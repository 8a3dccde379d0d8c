/*
 * A recursive search that tests an object before its children and gives null when no root's tree
 * holds a match.
 */
#include "game/camera/find_tagged.h"

namespace game {
namespace {

engine::GameObject* findIn(engine::GameObject& o, std::string_view tag) {
    // An inactive object ends the search of its whole subtree, tagged children included.
    if (!o.activeInHierarchy()) return nullptr;
    if (o.compareTag(tag)) return &o;
    for (engine::GameObject* child : o.children())
        if (engine::GameObject* found = findIn(*child, tag)) return found;
    return nullptr;
}

} // namespace

engine::GameObject* findTagged(const engine::Engine& engine, std::string_view tag) {
    for (engine::GameObject* root : engine.roots())
        if (engine::GameObject* found = findIn(*root, tag)) return found;
    return nullptr;
}

} // namespace game
