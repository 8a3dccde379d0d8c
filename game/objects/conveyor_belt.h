#pragma once
// Conveyor belts and water currents: the grounded player standing in a belt's trigger area is moved
// sideways every physics step. The player's animations listen to OnInstanceContact for the splashes.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/box_collider2d.h"
#include "game/foundation/shared_events.h"
#include "game/objects/colliding_child.h"

namespace game {

class ConveyorBelt : public engine::Component {
  public:
    enum class Direction { Right = 0, Left = 1 };

    // The player entered (true) or left (false) a belt; the vector is the upper corner of its box.
    inline static engine::Event<bool, engine::Vec3>& OnInstanceContact = BeltEvents::OnInstanceContact;
    // The global on/off switch all belts listen to.
    inline static engine::Event<bool> OnToggle;
    inline static engine::Ref<ConveyorBelt> currentBelt;

    static constexpr int fallPreventerLayer = 19;
    static constexpr int wallLayer = 9;
    static constexpr float raycastDist = 3;
    static constexpr float startDelay = 0.1f;
    inline static int fallPreventerMask = 0;
    inline static int wallMask = 0;
    inline static bool combinedMaskIsSet = false;
    inline static int combinedMask = 0;

    float speed = 5; // 0 … 100
    Direction direction = Direction::Right;
    engine::Ref<CollidingChild> triggerChild;

    // Run time.
    float initialSpeed = 0;
    bool started = false;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    static void ToggleAll(bool _value) { OnToggle.raise(_value); }
    static bool InstanceBeingStepped() { return static_cast<bool>(currentBelt); }
    float GetCarried() const { return carried_; }

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onPhysicsStep() override;

  private:
    void ToggleSelf(bool _value) { speed = _value ? initialSpeed : 0; }
    engine::Vec2 GetVectorDirection() const {
        return direction == Direction::Left ? engine::Vec2(-1, 0) : engine::Vec2(1, 0);
    }
    engine::Routine StartUp();
    void PlayerEnter(engine::Component* other);
    void PlayerStay(engine::Component* other);
    void PlayerExit(engine::Component* other);
    engine::Vec3 UpperCorner();

    float carried_ = 0; // how far this belt has moved the player
    engine::ListenerId toggle_ = 0, enter_ = 0, stay_ = 0, exit_ = 0, stateWriter_ = 0;
};

} // namespace game
