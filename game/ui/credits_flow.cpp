/*
 * Two routines run side by side: UpdateTimer adds each frame's time to elapsedTime, while
 * MainCoroutine shows a panel, waits for nextLogoReady and hides it before the next. They meet in
 * timeToWait, the total elapsed time at which the current panel ends. A touch or the skip button
 * goes through pointerDown, which ends the panel early. After the last panel, or at once with an
 * empty list, sceneToLoad is loaded.
 */
#include "game/ui/credits_flow.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace game {

void CreditsFlow::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            state["credits"] = {
                {"panel", shownPanel_}, {"panels", logos.size()}, {"elapsedTime", elapsedTime}};
        },
        this);
}

void CreditsFlow::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void CreditsFlow::onStart() {
    timeToWait = 0;
    startRoutine(MainCoroutine());
}

engine::Routine CreditsFlow::MainCoroutine() {
    engine::log::message("entrada a main coroutine");
    BeginTimer();
    for (std::size_t i = 0; i < logos.size(); ++i) {
        engine::GameObject* panel = logos[i].get();
        // Deadlines add up: 5, then 10, then 15. A touch at 2 s moves the deadline back to 2, so
        // the next panel ends at 7 and still gets its full time.
        timeToWait += panelSeconds;
        shownPanel_ = int(i);
        if (panel) LogosIn(*panel);
        co_await engine::waitUntil([this] { return nextLogoReady(); });
        // Tested again because the panel may have been destroyed during the wait.
        if (logos[i]) logos[i]->setActive(false);
    }
    engine::log::message("salida de main coroutine");
    ChangeScene();
}

void CreditsFlow::LogosIn(engine::GameObject& logo) {
    engine::log::message("entrada de metodo para " + logo.name);
    // Cleared for the new panel, or the touch that ended the last one would end this one too.
    touched = false;
    logo.setActive(true);
    engine::log::message("salida de metodo para " + logo.name);
}

bool CreditsFlow::nextLogoReady() {
    const bool ready = elapsedTime > timeToWait || touched;
    if (ready) engine::log::message("siguiente logo");
    return ready;
}

void CreditsFlow::BeginTimer() {
    engine::log::message("entrada de Begin timer");
    timerGoing = true;
    elapsedTime = 0;
    startRoutine(UpdateTimer());
    engine::log::message("salida de begin timer");
}

engine::Routine CreditsFlow::UpdateTimer() {
    engine::log::message("entrada de update timer");
    while (timerGoing) {
        elapsedTime += engine::gameTime().frameDelta;
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    engine::log::message("salida de update timer");
}

void CreditsFlow::onUpdate() {
    const auto* input = engine().system<engine::InputSystem>();
    if (input && input->buttonPressed(skip)) pointerDown();
}

void CreditsFlow::pointerDown() {
    touched = true;
    timeToWait = elapsedTime;
    engine::log::message("se toco la pantalla.");
}

void CreditsFlow::ChangeScene() {
    engine().loadScene(sceneToLoad);
}

} // namespace game
