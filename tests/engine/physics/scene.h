#pragma once
// A tiny physics scene for tests: an engine with a physics system, boxes, bodies and a component
// that writes down every contact and trigger notification it hears.
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

#include <concepts>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace test {

using engine::GameObject;
using engine::Vec2;

constexpr float step = 0.02f;

struct Scene {
    engine::Engine engine;
    engine::PhysicsSystem& physics;

    explicit Scene(engine::PhysicsSettings settings = {})
        : physics(engine.addSystem(std::make_unique<engine::PhysicsSystem>(engine, std::move(settings)))) {}

    // A collider with no body: the ground, walls, zones.
    GameObject& box(const std::string& name, Vec2 position, Vec2 size, int layer = 0, bool trigger = false,
                    GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent);
        o.setLayer(layer);
        o.transform().setPosition(position);
        auto& c = o.addComponent<engine::BoxCollider2D>();
        c.size = size;
        c.isTrigger = trigger;
        return o;
    }

    // A dynamic body with a box collider.
    GameObject& body(const std::string& name, Vec2 position, Vec2 size = {1, 1}, int layer = 0) {
        GameObject& o = box(name, position, size, layer);
        o.addComponent<engine::Rigidbody2D>();
        return o;
    }

    // One physics step per frame.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(step);
    }
};

inline engine::Rigidbody2D& rb(GameObject& o) {
    return *o.getComponent<engine::Rigidbody2D>();
}
inline Vec2 at(GameObject& o) {
    return Vec2(o.transform().position());
}

// Writes "contact begin Ground", "trigger end Zone" ... (the other object's name).
class ContactLog : public engine::Component {
  public:
    std::vector<std::string> lines;
    std::vector<engine::Contact> contacts;

    void onContactBegin(const engine::Contact& c) override { note("contact begin", c); }
    void onContactStay(const engine::Contact& c) override { note("contact stay", c); }
    void onContactEnd(const engine::Contact& c) override { note("contact end", c); }
    void onTriggerBegin(const engine::Contact& c) override { note("trigger begin", c); }
    void onTriggerStay(const engine::Contact& c) override { note("trigger stay", c); }
    void onTriggerEnd(const engine::Contact& c) override { note("trigger end", c); }

    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line;
        return n;
    }
    // Every line that is not a stay.
    std::vector<std::string> changes() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.find(" stay ") == std::string::npos) out.push_back(l);
        return out;
    }

  private:
    void note(const std::string& what, const engine::Contact& c) {
        lines.push_back(what + " " + c.otherObject->name);
        contacts.push_back(c);
    }
};

inline ContactLog& listen(GameObject& o) {
    return o.addComponent<ContactLog>();
}

} // namespace test

// Cases of parameterised tests print as their name.
template <class Case>
requires requires(const Case& c) {
    { c.name } -> std::convertible_to<std::string>;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}
