#pragma once
// The engine's input: at the start of every frame it reads the devices through SDL, or the frame's
// events from an input script, and answers questions about keys, named buttons, touches and pads.
#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/input/device_input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_settings.h"
#include "engine/input/input_state.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace engine {

class InputSystem : public EngineSystem {
  public:
    explicit InputSystem(InputSettings settings = {});

    // From now on every frame polls SDL's events. False (after logging why) when SDL's event
    // system cannot start; the game then runs on scripts and on-screen buttons alone.
    bool useDevices();
    // Feeds the script's events frame by frame (frame 0 is the next frame read).
    void useScript(InputScript script);
    // A script set aside and taken up again where it was left (a replay watched in between).
    struct HeldScript {
        std::optional<InputScript> script;
        long frame = 0; // the script's frame that was next
    };
    HeldScript setScriptAside();
    void takeUpScript(HeldScript held);
    // Every key, button and finger up at once, with nothing told: what was held before a replay is no
    // part of it.
    void forgetHeld();

    // From the next frame on, every input change is kept as script events numbered from 0 (what is
    // held then goes down in frame 0): a replay's input.
    void startRecording();
    bool recording() const { return recording_; }
    // The events kept since startRecording; recording stops.
    std::vector<ScriptEvent> stopRecording();
    // While false the devices still deliver SDL's events (the window's, quit) but no longer drive the
    // game's input: a replay is playing.
    void setDevicesDriveGame(bool drive) { devicesDriveGame_ = drive; }

    void beginFrame() override;
    // Frames read so far.
    long frame() const { return frame_; }

    // Unknown key and pad names in the bindings are logged and left out.
    void setSettings(InputSettings settings);
    const InputSettings& settings() const { return settings_; }

    // Keys by name ("A", "Left", "Space", "Escape", "K", "F11"). An unknown name reads as false and
    // is logged the first time it is asked for.
    bool keyHeld(std::string_view name) const;
    bool keyPressed(std::string_view name) const;  // went down this frame
    bool keyReleased(std::string_view name) const; // went up this frame

    // Named buttons from the settings ("Jump", "Attack", "Pause", "WalkLeft", "WalkRight"). A button
    // is down while any of its keys or pad inputs is held, and pressed (released) in a frame in which
    // any of them went down (up).
    bool buttonDown(std::string_view name) const;
    bool buttonPressed(std::string_view name) const;
    bool buttonReleased(std::string_view name) const;

    int touchCount() const { return static_cast<int>(state_.touches().size()); }
    const std::vector<Touch>& touches() const { return state_.touches(); }
    std::optional<TouchPhase> firstTouchPhase() const;
    // Every finger change of this frame, in order, for the UI.
    const std::vector<PointerEvent>& pointerEvents() const { return state_.pointerEvents(); }

    int padCount() const { return state_.padCount(); }
    const InputState& state() const { return state_; }

    // Every SDL event polled, after the input state has taken it in: the window reacts to resize,
    // focus, minimize and quit through this.
    Event<const SDL_Event&> sdlEvent;
    // Once a frame's devices and script are read, before its finger changes go out: where a replay
    // repeats what the window did to the game while its events were read (a focus loss).
    Event<> inputRead;
    // Each of the frame's finger changes, once the frame's input is read (the UI takes its touches here).
    Event<const PointerEvent&> pointer;

  private:
    struct Button {
        std::string name;
        std::vector<Key> keys;
        std::vector<PadInput> pads;
    };
    using KeyQuery = bool (InputState::*)(Key) const;
    using PadQuery = bool (InputState::*)(PadInput) const;
    std::optional<Key> key(std::string_view name) const;
    bool keyIs(std::string_view name, KeyQuery query) const;
    bool buttonIs(std::string_view name, KeyQuery keyQuery, PadQuery padQuery) const;
    void reportOnce(const std::string& text) const;

    InputSettings settings_;
    std::vector<Button> buttons_;
    InputState state_;
    DeviceInput devices_;
    std::optional<InputScript> script_;
    long scriptStart_ = 0; // the frame the script's frame 0 fell on
    long frame_ = 0;
    bool recording_ = false;
    long recordingStart_ = 0;
    std::vector<ScriptEvent> recorded_;
    bool devicesDriveGame_ = true;
    mutable std::set<std::string> reported_;
};

} // namespace engine
