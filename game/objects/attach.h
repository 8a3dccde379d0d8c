#pragma once
// A platform that takes what lands on it (the player or an enemy) as a child so that it rides along,
// and lets it go when it leaves or drifts more than maxAttachDistance from where it last touched.
// Each rider keeps its own record, so two riders come and go independently.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <vector>

namespace game {

class Attach : public engine::Component {
  public:
    engine::Ref<engine::GameObject> attachedTransform; // the rider attached last
    bool attachFromAbove = true;
    bool attachFromBelow = false;
    bool attachFromLeft = false;
    bool attachFromRight = false;
    bool turnOffPlayerGravity = false;
    static constexpr float maxAttachDistance = 1;

    int GetRiderCount() const;

    void onEnable() override;
    void onDisable() override;
    void onContactBegin(const engine::Contact& contact) override;
    void onContactStay(const engine::Contact& contact) override;
    void onContactEnd(const engine::Contact& contact) override;
    void onPhysicsStep() override;

  private:
    struct Rider {
        engine::Ref<engine::GameObject> object;
        engine::Vec2 lastContactPoint{0, 0}; // all zero: none recorded
    };

    bool touchesEnabledSide(engine::Vec2 point) const;
    void AttachRider(engine::GameObject& rider, engine::Vec2 point, bool logged);
    void Detach(std::size_t index);
    Rider* find(const engine::GameObject* object);

    std::vector<Rider> riders_;
    int rides_ = 0; // riders attached so far
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
