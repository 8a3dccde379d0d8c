#pragma once
// Touching pairs found after a step, the begin/stay/end notifications made from them, and their
// delivery to components. Shared by the 2D world and the 3D trigger boxes.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

#include <cstdint>
#include <vector>

namespace engine {

// Two colliders that touch after a step; `a` has the lower id.
struct TouchingPair {
    std::uint64_t key = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    Vec2 point{0, 0};   // first contact point of a solid contact
    Vec2 normal{0, 0};  // of a solid contact, from a towards b
    Vec2 centreA{0, 0}; // for triggers: each side is told the other's centre
    Vec2 centreB{0, 0};

    static TouchingPair between(Collider& x, Collider& y);
};

enum class ContactPhase { Begin, Stay, End };

struct ContactEvent {
    ContactPhase phase;
    TouchingPair pair;
    Ref<Collider> a, b;
    std::uint32_t generationA, generationB;
};

// Remembers which pairs touched after the last step and turns the next step's pairs into events.
class PairTracker {
  public:
    // Appends the ends (pairs no longer touching), then the begins, then the stays, each in pair
    // order, and remembers `now`. Several pairs with one key (a collider made of several pieces)
    // count once, with the first one's point.
    void update(std::vector<TouchingPair>& now, std::vector<ContactEvent>& events);
    // Drops every pair of this collider without an end: its next touch is a begin again.
    void forget(const Collider& c);
    const std::vector<TouchingPair>& touching() const { return previous_; }

  private:
    std::vector<TouchingPair> previous_;
};

// Delivers each event to every component of each collider's object and of its body's object, on
// objects active in the hierarchy, whether the component is enabled or not (so a disabled one can
// switch itself on in response). Handlers may switch colliders off and destroy, deactivate or create
// objects: before each call both colliders must still be alive and on, and not switched off since
// the event was found; otherwise the rest of that event is dropped.
void deliverContacts(const std::vector<ContactEvent>& events);

} // namespace engine
