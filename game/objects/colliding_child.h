#pragma once
// Hands a child object's trigger and contact notifications to whoever subscribes (a conveyor belt
// takes its trigger area from one). 3D boxes report only trigger overlaps, never solid contacts.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/box_collider3d.h"

namespace game {

class CollidingChild : public engine::Component {
  public:
    using ColliderEvent = engine::Event<engine::Component*>;
    using ContactEvent = engine::Event<const engine::Contact&>;

    ColliderEvent EnterChild, StayChild, ExitChild;
    ContactEvent EnterChildCollision, StayChildCollision, ExitChildCollision;
    ColliderEvent EnterChild2D, StayChild2D, ExitChild2D;
    ContactEvent EnterChildCollision2D, StayChildCollision2D, ExitChildCollision2D;

    void onTriggerBegin(const engine::Contact& c) override { trigger(c, EnterChild, EnterChild2D); }
    void onTriggerStay(const engine::Contact& c) override { trigger(c, StayChild, StayChild2D); }
    void onTriggerEnd(const engine::Contact& c) override { trigger(c, ExitChild, ExitChild2D); }
    void onContactBegin(const engine::Contact& c) override { EnterChildCollision2D.raise(c); }
    void onContactStay(const engine::Contact& c) override { StayChildCollision2D.raise(c); }
    void onContactEnd(const engine::Contact& c) override { ExitChildCollision2D.raise(c); }

  private:
    static void trigger(const engine::Contact& c, ColliderEvent& in3D, ColliderEvent& in2D) {
        (dynamic_cast<engine::BoxCollider3D*>(c.collider) ? in3D : in2D).raise(c.otherCollider);
    }
};

} // namespace game
