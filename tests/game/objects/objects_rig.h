#pragma once
// The player and enemy rigs plus what the level-object tests build around them.
#include "tests/game/enemies/enemy_rig.h"

namespace test {

// A contact as the physics reports it to the object touched.
inline engine::Contact contactWith(engine::GameObject& other, engine::Vec2 point) {
    engine::Contact c;
    c.otherObject = &other;
    c.otherCollider = other.getComponent<engine::Collider>();
    c.point = point;
    return c;
}

// A plain object with one component of type T, built in one batch.
template <class T> T& objectWith(PlayerRig& rig, const std::string& name, Vec2 at = {0, 0}) {
    rig.engine.beginBatch();
    GameObject& o = rig.engine.createObject(name);
    o.transform().setPosition(at);
    T& c = o.addComponent<T>();
    rig.engine.endBatch();
    return c;
}

} // namespace test
