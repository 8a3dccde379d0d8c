/*
 * Drives input once a frame and answers questions about it by name. beginFrame clears the last
 * frame's changes, feeds in device events and then the script's, and raises its events once the
 * state is complete. Bindings are turned from names into codes when settings are set, so button
 * queries only compare codes. Scripts and recordings number frames from 0 by subtracting the value
 * frame_ had when they began.
 */
#include "engine/input/input_system.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <algorithm>

namespace engine {

InputSystem::InputSystem(InputSettings settings) {
    setSettings(std::move(settings));
}

bool InputSystem::useDevices() {
    std::string whyNot;
    if (devices_.start(whyNot)) return true;
    log::error("Input devices couldn't be opened (" + whyNot + "); only scripted and on-screen input works");
    return false;
}

void InputSystem::useScript(InputScript script) {
    script_ = std::move(script);
    // frame_ is the number of the next frame to be read, because beginFrame raises it only after
    // applying the script.
    scriptStart_ = frame_;
}

InputSystem::HeldScript InputSystem::setScriptAside() {
    // Keeps the position relative to the script: one started at frame 100 and set aside at 130
    // holds 30. Taken up at 500 its start becomes 470, so the next frame read is again 30.
    HeldScript held{std::move(script_), frame_ - scriptStart_};
    // A moved-from optional still counts as holding a value, so without this beginFrame would go
    // on applying an emptied script.
    script_.reset();
    return held;
}

void InputSystem::takeUpScript(HeldScript held) {
    script_ = std::move(held.script);
    scriptStart_ = frame_ - held.frame;
}

void InputSystem::forgetHeld() {
    // The fresh state has no journal either, so a recording must be started after this call, not
    // before.
    state_ = InputState{};
}

void InputSystem::startRecording() {
    recorded_.clear();
    recording_ = true;
    recordingStart_ = frame_;
    // Must precede setJournal, which at once writes whatever is held, using the current journal
    // frame.
    state_.setJournalFrame(0);
    state_.setJournal(&recorded_);
}

std::vector<ScriptEvent> InputSystem::stopRecording() {
    // Detaches the state first, so nothing more is written to the list being handed over.
    state_.setJournal(nullptr);
    recording_ = false;
    return std::move(recorded_);
}

void InputSystem::beginFrame() {
    state_.newFrame();
    // Set before any event is read, so this frame's changes get its number: a recording begun at
    // frame 40 numbers that frame 0 and the next 1.
    state_.setJournalFrame(frame_ - recordingStart_);
    if (devices_.started()) {
        SDL_Event e;
        // The queue is drained even while the devices don't drive the game, so sdlEvent handlers
        // still get window and quit events.
        while (SDL_PollEvent(&e)) {
            if (devicesDriveGame_) devices_.handle(e, state_, settings_.stickThreshold);
            sdlEvent.raise(e);
        }
    }
    if (script_) script_->apply(frame_ - scriptStart_, state_);
    // Raised before the handlers run, so a script or recording they start begins with the next
    // frame.
    ++frame_;
    inputRead.raise();
    // Walks the state's own list, so a pointer handler must not call forgetHeld or beginFrame,
    // which would change it mid-loop.
    for (const PointerEvent& p : state_.pointerEvents())
        pointer.raise(p);
}

void InputSystem::setSettings(InputSettings settings) {
    settings_ = std::move(settings);
    for (const std::string& problem : bindingProblems(settings_))
        log::error(problem);
    // Rebuilt from scratch. A button whose names are all unknown is still added, so asking for it
    // gives false without a "no button" message.
    buttons_.clear();
    for (const auto& [name, binding] : settings_.buttons) {
        Button b{name, {}, {}};
        for (const std::string& k : binding.keys)
            if (auto code = keyFromName(k)) b.keys.push_back(*code);
        for (const std::string& p : binding.pad)
            if (auto input = padInputFromName(p)) b.pads.push_back(*input);
        buttons_.push_back(std::move(b));
    }
}

void InputSystem::reportOnce(const std::string& text) const {
    // The whole message is the key, and insert reports whether it was new, so a query repeated
    // every frame logs once.
    if (reported_.insert(text).second) log::error(text);
}

std::optional<Key> InputSystem::key(std::string_view name) const {
    auto k = keyFromName(name);
    if (!k) reportOnce("Input: there is no key named '" + std::string(name) + "'");
    return k;
}

bool InputSystem::keyIs(std::string_view name, KeyQuery query) const {
    auto k = key(name);
    return k && (state_.*query)(*k);
}

bool InputSystem::keyHeld(std::string_view name) const {
    return keyIs(name, &InputState::keyHeld);
}
bool InputSystem::keyPressed(std::string_view name) const {
    return keyIs(name, &InputState::keyPressed);
}
bool InputSystem::keyReleased(std::string_view name) const {
    return keyIs(name, &InputState::keyReleased);
}

bool InputSystem::buttonIs(std::string_view name, KeyQuery keyQuery, PadQuery padQuery) const {
    for (const Button& b : buttons_) {
        if (b.name != name) continue;
        // Any one input is enough: with Space held and W just pressed, Jump reads as pressed
        // again.
        return std::any_of(b.keys.begin(), b.keys.end(), [&](Key k) { return (state_.*keyQuery)(k); }) ||
               std::any_of(b.pads.begin(), b.pads.end(), [&](PadInput p) { return (state_.*padQuery)(p); });
    }
    std::string known;
    for (const Button& b : buttons_)
        known += (known.empty() ? "" : ", ") + b.name;
    // Reached only when no button has the name. The list of buttons is part of the message, so the
    // same wrong name is logged again after settings with other buttons.
    reportOnce("Input: there is no button named '" + std::string(name) + "' (the buttons are " + known + ")");
    return false;
}

bool InputSystem::buttonDown(std::string_view name) const {
    return buttonIs(name, &InputState::keyHeld, &InputState::padHeld);
}
bool InputSystem::buttonPressed(std::string_view name) const {
    return buttonIs(name, &InputState::keyPressed, &InputState::padPressed);
}
bool InputSystem::buttonReleased(std::string_view name) const {
    return buttonIs(name, &InputState::keyReleased, &InputState::padReleased);
}

std::optional<TouchPhase> InputSystem::firstTouchPhase() const {
    if (state_.touches().empty()) return std::nullopt;
    // Touches are kept in order of arrival, so this is the oldest one listed, including a finger
    // that ended this frame. Once it is removed, the next finger takes its place.
    return state_.touches().front().phase;
}

} // namespace engine
