#pragma once
// Small scenery effects: sand bursts, a background switch and a full-screen image pass.
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/full_screen.h"

namespace game {

// One sand burst where something enters the zone and one where it leaves.
class SandParticle : public engine::Component {
  public:
    engine::TemplateRef sandParticle;
    float offset = 0;
    void onTriggerBegin(const engine::Contact& contact) override { Burst(contact); }
    void onTriggerEnd(const engine::Contact& contact) override { Burst(contact); }

  private:
    void Burst(const engine::Contact& contact);
};

class SwitchBackGroung : public engine::Component {
  public:
    engine::Ref<engine::GameObject> backgroundA;
    engine::Ref<engine::GameObject> backgroundB;
    void SwitchBG();
};

// The camera's full-screen pass through a built-in effect ("tint" or "vignette").
class CustomImageEffect : public engine::ScreenEffect {
  public:
    std::string shader = "tint";
    engine::Color color{1, 1, 1, 1};
    float amount = 0;
    void onEnable() override;
};

} // namespace game
