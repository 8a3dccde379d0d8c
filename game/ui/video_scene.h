#pragma once
// A full-height clip: plays for playSeconds, holds its last frame for holdSeconds, then the next scene.
// A touch anywhere on this component's area covers the screen in black and goes on at once.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/media/video_player.h"
#include "engine/ui/controls.h"

#include <string>

namespace game {

class VideoScene : public engine::PointerTarget {
  public:
    static constexpr float playSeconds = 5;
    static constexpr float holdSeconds = 2;

    engine::Ref<engine::GameObject> blackScreen;
    engine::Ref<engine::GameObject> videoObject;
    float sizeY = 0, sizeX = 0;
    engine::Ref<engine::VideoPlayer> video;
    std::string sceneToLoad;
    std::string skip = "Submit"; // the key or pad button that does what a touch does

    // The clip's rectangle on a screen this many pixels high: full height at 16:9.
    static engine::Vec2 FullHeight(float _screenHeight) { return {_screenHeight * 16 / 9, _screenHeight}; }

    void pointerDown() override;
    void pointerUp(bool) override {}

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Routine VideoCoroutine();
    float ScreenHeight() const;
    void ChangeScene();

    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
