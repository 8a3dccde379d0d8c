#pragma once
// Plays an animation controller on a sprite renderer or a UI image (the HUD's hearts): the state machine
// advances with scaled time, the current clip frame becomes the sprite, and frame events call operations
// on this object's components.
#include "engine/anim/state_machine.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <string>

namespace engine {

class Animator : public Component {
  public:
    RecordRef<AnimatorController> controller;
    RecordRef<AnimatorOverride> overrideController; // applied over its own base when set
    Ref<SpriteRenderer> spriteRenderer;             // this object's when not set
    Ref<Image> image;                               // drawn instead when set (or when no renderer is found)
    float speed = 1;

    void onCreate() override;
    void onEnable() override; // back to the entry state, as after every re-enable
    void onUpdate() override;

    void SetTrigger(int id) { machine_.setTrigger(id); }
    void ResetTrigger(int id) { machine_.resetTrigger(id); }
    void Play(const std::string& state);

    // Swaps what plays; the state of the same name keeps playing (see AnimStateMachine::setController).
    void setController(std::shared_ptr<const AnimatorController> c);
    void setOverride(const AnimatorOverride& o);

    const std::string& stateName() const { return machine_.stateName(); }
    const std::string& stateTag() const { return machine_.stateTag(); }
    float stateLength() const { return machine_.stateLength(); }
    const AnimStateMachine& machine() const { return machine_; }

  private:
    void showFrame();
    void fire(const AnimEvent& e);

    AnimStateMachine machine_;
};

} // namespace engine
