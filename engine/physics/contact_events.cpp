/*
 * Turns the pairs touching after each step into end, begin and stay events, then hands those to
 * components. PairTracker keeps the last step's pairs sorted by key and compares them with the new
 * ones. Handlers can change the scene during delivery, so each event carries references and
 * generations that are checked again before every call.
 */
#include "engine/physics/contact_events.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace engine {

TouchingPair TouchingPair::between(Collider& x, Collider& y) {
    TouchingPair p;
    const bool xFirst = x.id() < y.id();
    p.a = xFirst ? &x : &y;
    p.b = xFirst ? &y : &x;
    // The lower id fills the high half, so colliders 3 and 7 give the same key whichever is passed
    // first, and sorting by key orders pairs by a, then b.
    p.key = (std::uint64_t{p.a->id()} << 32) | p.b->id();
    p.trigger = x.isTrigger || y.isTrigger;
    return p;
}

// ---- pairing ------------------------------------------------------------------------------------

void PairTracker::update(std::vector<TouchingPair>& now, std::vector<ContactEvent>& events) {
    auto byKey = [](const TouchingPair& l, const TouchingPair& r) { return l.key < r.key; };
    // A stable sort keeps pairs with equal keys in the order they came, so unique() retains the
    // first one's contact point.
    std::stable_sort(now.begin(), now.end(), byKey);
    now.erase(std::unique(now.begin(), now.end(), [](auto& l, auto& r) { return l.key == r.key; }),
              now.end());

    auto event = [](ContactPhase phase, const TouchingPair& p) {
        // Generations are read now, not at delivery. This also dereferences pairs from the last
        // step, so a collider must be forgotten before it is destroyed.
        return ContactEvent{
            phase, p, Ref<Collider>(p.a), Ref<Collider>(p.b), p.a->generation(), p.b->generation()};
    };
    std::vector<const TouchingPair*> begins, stays;
    auto old = previous_.begin();
    // Both lists are sorted, so one walk is enough. Old pairs 1-2 and 1-3 against new pairs 1-3
    // and 2-4 give an end for 1-2, a stay for 1-3 and a begin for 2-4.
    for (const TouchingPair& p : now) {
        for (; old != previous_.end() && old->key < p.key; ++old)
            events.push_back(event(ContactPhase::End, *old));
        if (old != previous_.end() && old->key == p.key) {
            stays.push_back(&p);
            ++old;
        } else {
            begins.push_back(&p);
        }
    }
    for (; old != previous_.end(); ++old)
        events.push_back(event(ContactPhase::End, *old));
    for (const TouchingPair* p : begins)
        events.push_back(event(ContactPhase::Begin, *p));
    for (const TouchingPair* p : stays)
        events.push_back(event(ContactPhase::Stay, *p));
    // The sorted list becomes the next step's old side, and the caller gets its vector back empty.
    previous_.swap(now);
    now.clear();
}

void PairTracker::forget(const Collider& c) {
    std::erase_if(previous_, [&](const TouchingPair& p) { return p.a == &c || p.b == &c; });
}

// ---- delivery -----------------------------------------------------------------------------------

namespace {

// The generation test catches a collider switched off and on again: it is enabled, but a captured
// 5 has become 7.
bool stillCurrent(const ContactEvent& e) {
    const Collider* a = e.a.get();
    const Collider* b = e.b.get();
    return a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled() && a->generation() == e.generationA &&
           b->generation() == e.generationB;
}

void call(Component& c, const ContactEvent& e, const Contact& contact) {
    switch (e.phase) {
    case ContactPhase::Begin:
        e.pair.trigger ? c.onTriggerBegin(contact) : c.onContactBegin(contact);
        break;
    case ContactPhase::Stay:
        e.pair.trigger ? c.onTriggerStay(contact) : c.onContactStay(contact);
        break;
    case ContactPhase::End:
        e.pair.trigger ? c.onTriggerEnd(contact) : c.onContactEnd(contact);
        break;
    }
}

// False once the event is no longer current.
bool deliverTo(GameObject& o, const ContactEvent& e, const Contact& contact) {
    const Ref<GameObject> object(&o);
    // Handlers may add components, so the size is read anew on each turn instead of holding
    // iterators.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        if (!stillCurrent(e)) return false;
        // An object that is gone or inactive ends only its own share; the event itself may still
        // be current for others.
        if (!object || !o.activeInHierarchy()) return true;
        Component& c = *o.components()[i];
        if (c.alive()) call(c, e, contact);
    }
    return stillCurrent(e);
}

// False once the event is no longer current.
bool deliverSide(const ContactEvent& e, bool sideA) {
    if (!stillCurrent(e)) return false;
    Collider& self = sideA ? *e.a.get() : *e.b.get();
    Collider& other = sideA ? *e.b.get() : *e.a.get();
    Contact contact;
    contact.collider = &self;
    contact.otherCollider = &other;
    contact.otherObject = &other.gameObject();
    if (e.pair.trigger) {
        contact.point = sideA ? e.pair.centreB : e.pair.centreA;
    } else {
        contact.point = e.pair.point;
        // The stored normal runs from a to b, so each side receives one pointing towards the
        // other: (1, 0) for a, (-1, 0) for b.
        contact.normal = sideA ? e.pair.normal : -e.pair.normal;
    }
    GameObject& own = self.gameObject();
    if (!deliverTo(own, e, contact)) return false;
    GameObject* body = self.bodyObject();
    // When the body sits on the collider's own object, its components have already been told.
    if (body && body != &own) return deliverTo(*body, e, contact);
    return true;
}

} // namespace

void deliverContacts(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events)
        if (deliverSide(e, true)) deliverSide(e, false);
}

} // namespace engine
