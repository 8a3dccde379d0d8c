/*
 * Sizes a video to the screen's height, plays it for a fixed time, pauses it and loads the next
 * scene. onStart launches VideoCoroutine, which runs the whole sequence by the clock and not by
 * the clip's length. A touch or the skip button goes through pointerDown, which cancels that
 * routine and changes scene itself.
 */
#include "game/ui/video_scene.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace game {

void VideoScene::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            const engine::VideoPlayer* v = video.get();
            state["video"] = {
                {"frame", v ? v->frame() : -1}, {"playing", v && v->isPlaying()}, {"size", {sizeX, sizeY}}};
        },
        this);
}

void VideoScene::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void VideoScene::onStart() {
    // The cover is this component's own object, whatever the scene assigned; pointerDown blackens
    // its Graphic.
    blackScreen = &gameObject();
    startRoutine(VideoCoroutine());
}

// This component covers the screen, so its area's height is the screen's, in the canvas's pixels.
float VideoScene::ScreenHeight() const {
    if (auto* ui = engine().system<engine::UiSystem>()) {
        // Layout runs first so that the hit area is measured from current rectangles.
        ui->layout();
        return ui->hitArea(*this).size().y;
    }
    const auto* rect = gameObject().getComponent<engine::RectTransform>();
    return rect ? rect->sizeDelta().y : 0;
}

engine::Routine VideoScene::VideoCoroutine() {
    if (video) video->Stop();
    // A height of 1080 gives 1920 by 1080. The size is set before Play, so the clip starts at its
    // final size.
    const engine::Vec2 size = FullHeight(ScreenHeight());
    sizeX = size.x;
    sizeY = size.y;
    if (auto* rect = videoObject ? videoObject->getComponent<engine::RectTransform>() : nullptr)
        rect->setSizeDelta(size);
    if (video) video->Play();
    co_await engine::waitSeconds(playSeconds);
    if (video) video->Pause();
    co_await engine::waitSeconds(holdSeconds);
    ChangeScene();
}

void VideoScene::onUpdate() {
    const auto* input = engine().system<engine::InputSystem>();
    if (input && input->buttonPressed(skip)) pointerDown();
}

void VideoScene::pointerDown() {
    // Stops the waiting coroutine, which would otherwise reach its own ChangeScene later.
    stopAllRoutines();
    if (auto* cover = blackScreen ? blackScreen->getComponent<engine::Graphic>() : nullptr)
        cover->color = {0, 0, 0, 1};
    ChangeScene();
}

void VideoScene::ChangeScene() {
    engine().loadScene(sceneToLoad);
}

} // namespace game
