/*
 * Provides components, a record and an enum whose fields cover the kinds content files can set,
 * from plain numbers to object, template and record references. registerFixtureTypes ties the
 * names used in JSON to these members, and the tests then compare members with the file's values.
 */
#pragma once
// A few component and record types that exercise every kind of field.
#include "engine/content/authored_event.h"
#include "engine/content/references.h"
#include "engine/content/registry.h"

#include <string>
#include <vector>

namespace test {

enum class Mood { Calm = 0, Angry = 1 };

struct Stats {
    int hp = 3;
    float speed = 1;
    std::vector<std::string> names;
};

// Just "open" is registered as a field. The members opened and label change through the two
// methods, so they show which event calls ran and how often.
struct Door : engine::Component {
    bool open = false;
    int opened = 0;
    std::string label;
    void Open() {
        open = true;
        ++opened;
    }
    void SetLabel(std::string s) { label = std::move(s); }
};

// The initial values differ from those the test files set, so a field that was not read shows up.
struct Guard : engine::Component {
    float speed = 0;
    int count = 0;
    bool alert = false;
    Mood mood = Mood::Calm;
    engine::Vec2 home{0, 0};
    engine::Color tint;
    std::vector<float> waypoints;
    Stats stats;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Door> door;
    engine::AuthoredEvent onSpot;
    engine::TemplateRef spawn;
    engine::RecordRef<Stats> preset;
};

// Call this once per registry, since registering a name again throws std::logic_error. A member
// that is not listed here is an unknown field to content files.
inline void registerFixtureTypes(engine::TypeRegistry& r) {
    r.enumeration<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    r.record<Stats>("Stats")
        .field("hp", &Stats::hp)
        .field("speed", &Stats::speed)
        .field("names", &Stats::names);
    r.component<Door>("Door")
        .field("open", &Door::open)
        .method("Open", &Door::Open)
        .method("SetLabel", &Door::SetLabel);
    r.component<Guard>("Guard")
        .field("speed", &Guard::speed)
        .field("count", &Guard::count)
        .field("alert", &Guard::alert)
        .field("mood", &Guard::mood)
        .field("home", &Guard::home)
        .field("tint", &Guard::tint)
        .field("waypoints", &Guard::waypoints)
        .field("stats", &Guard::stats)
        .field("target", &Guard::target)
        .field("door", &Guard::door)
        .field("onSpot", &Guard::onSpot)
        .field("spawn", &Guard::spawn)
        .field("preset", &Guard::preset);
}

} // namespace test
