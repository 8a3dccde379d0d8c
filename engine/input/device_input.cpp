/*
 * Translates SDL events into calls on an InputState, so that mouse, touch screen, keyboard and
 * game controllers all reach the game in one form. handle() sorts each event by type; mouse and
 * touch events pass through touchDown, touchMove and touchUp, which share the table that maps
 * SDL's finger pairs to small ids. Controllers are opened and closed by their plug events, which
 * start() makes available by starting the SDL subsystems. The object keeps the open controllers
 * until they are unplugged or it is destroyed.
 */
#include "engine/input/device_input.h"

#include <SDL.h>
#include <algorithm>
#include <optional>

namespace engine {
namespace {

// The mouse is one more finger, under its own device number.
constexpr std::int64_t mouseDevice = SDL_MOUSE_TOUCHID;

// Gives nothing for a button that PadInput has no entry for, and the callers then ignore the
// event.
std::optional<PadInput> padInput(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadInput::A;
    case SDL_CONTROLLER_BUTTON_B:
        return PadInput::B;
    case SDL_CONTROLLER_BUTTON_X:
        return PadInput::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadInput::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadInput::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return PadInput::Guide;
    case SDL_CONTROLLER_BUTTON_START:
        return PadInput::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return PadInput::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return PadInput::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadInput::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadInput::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadInput::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadInput::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadInput::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadInput::DPadRight;
    default:
        return std::nullopt;
    }
}

// A stick axis leaning past the threshold holds one direction and releases the other.
void stickAxis(int device, float value, float threshold, PadInput negative, PadInput positive,
               InputState& state) {
    // Both directions are updated on each event, so a stick that jumps from one side to the other
    // releases the first. With a threshold of 0.5, -0.7 holds negative, 0.2 holds neither and 0.6
    // holds positive. The threshold must be above 0, or a centred stick would hold both.
    if (value <= -threshold)
        state.padDown(device, negative);
    else
        state.padUp(device, negative);
    if (value >= threshold)
        state.padDown(device, positive);
    else
        state.padUp(device, positive);
}

// Turns window coordinates into 0 to 1: x 400 in a window 800 wide gives 0.5. Positions outside
// the window, as a drag can report, are clamped to its edge.
std::optional<Vec2> windowNormalized(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    // Covers a window that no longer exists as well as one without area, and keeps the divisions
    // below from dividing by zero.
    if (w <= 0 || h <= 0) return std::nullopt;
    return Vec2(std::clamp(float(x) / float(w), 0.0f, 1.0f), std::clamp(float(y) / float(h), 0.0f, 1.0f));
}

} // namespace

// Controllers are closed while their subsystem is still running. The subsystem is released only if
// start() succeeded, because SDL counts the starts and stops of each one.
DeviceInput::~DeviceInput() {
    for (auto& [id, controller] : controllers_)
        SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// A repeated call returns early, so SDL's count goes up once and matches the single release in the
// destructor. After a failure started_ stays false and a later call tries again.
bool DeviceInput::start(std::string& whyNot) {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        whyNot = SDL_GetError();
        return false;
    }
    started_ = true; // controllers already plugged in arrive as "device added" events
    return true;
}

void DeviceInput::handle(const SDL_Event& e, InputState& state, float stickThreshold) {
    switch (e.type) {
    case SDL_KEYDOWN:
        // SDL repeats key-down events while a key is held; only the first one is a press.
        if (!e.key.repeat) state.keyDown(Key{e.key.keysym.scancode});
        break;
    case SDL_KEYUP:
        state.keyUp(Key{e.key.keysym.scancode});
        break;

    // Mouse events that SDL makes up from touches are skipped: the touches come on their own.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            if (auto p = windowNormalized(e.button.windowID, e.button.x, e.button.y))
                touchDown(mouseDevice, 0, *p, state);
        break;
    // Motion is passed on with no button check: without a press, touchMove finds no finger for the
    // mouse and does nothing.
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            if (auto p = windowNormalized(e.motion.windowID, e.motion.x, e.motion.y))
                touchMove(mouseDevice, 0, *p, state);
        break;
    // The release needs no position, so it goes through even if the window can no longer be looked
    // up.
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            touchUp(mouseDevice, 0, state);
        break;

    // And touches that SDL makes up from the mouse are skipped for the same reason.
    case SDL_FINGERDOWN:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
            touchDown(e.tfinger.touchId, e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y}, state);
        break;
    case SDL_FINGERMOTION:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
            touchMove(e.tfinger.touchId, e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y}, state);
        break;
    case SDL_FINGERUP:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) touchUp(e.tfinger.touchId, e.tfinger.fingerId, state);
        break;

    // Here "which" is a device index, valid only for opening. The later button, axis and removal
    // events carry the instance id, so that is the key stored.
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (controllers_.contains(id)) {
                SDL_GameControllerClose(c); // already open: SDL reports pads present at start-up twice
            } else {
                controllers_[id] = c;
                state.padConnected(id);
            }
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // Erasing the entry keeps the destructor from closing the same controller again.
        if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
        }
        state.padDisconnected(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (auto input = padInput(e.cbutton.button)) state.padDown(e.cbutton.which, *input);
        break;
    case SDL_CONTROLLERBUTTONUP:
        if (auto input = padInput(e.cbutton.button)) state.padUp(e.cbutton.which, *input);
        break;
    // Only the left stick is read; the right stick and the triggers match neither branch. The raw
    // range is -32768 to 32767, so full left comes out a hair below -1, which the threshold test
    // doesn't mind.
    case SDL_CONTROLLERAXISMOTION: {
        const float value = float(e.caxis.value) / 32767.0f;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            stickAxis(e.caxis.which, value, stickThreshold, PadInput::LeftStickLeft, PadInput::LeftStickRight,
                      state);
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) // SDL's y grows downwards
            stickAxis(e.caxis.which, value, stickThreshold, PadInput::LeftStickUp, PadInput::LeftStickDown,
                      state);
        break;
    }
    default:
        break;
    }
}

// Gives the new finger an id and remembers it under the device and finger pair, so that moves and
// the release find it. If ids 0 and 2 are in use, the new finger gets 1.
void DeviceInput::touchDown(std::int64_t device, std::int64_t finger, Vec2 position, InputState& state) {
    // The smallest id that neither a finger on the screen nor one that left it this frame uses.
    int id = 0;
    auto used = [&](int candidate) {
        return std::any_of(state.touches().begin(), state.touches().end(),
                           [&](const Touch& t) { return t.fingerId == candidate; });
    };
    while (used(id))
        ++id;
    // The device is part of the key because two devices may use the same finger number.
    fingers_[{device, finger}] = id;
    state.touchDown(id, position, device == mouseDevice);
}

// A pair that has no recorded press is ignored, such as a hovering mouse or a press whose window
// had no size.
void DeviceInput::touchMove(std::int64_t device, std::int64_t finger, Vec2 position, InputState& state) {
    if (auto it = fingers_.find({device, finger}); it != fingers_.end())
        state.touchMove(it->second, position);
}

void DeviceInput::touchUp(std::int64_t device, std::int64_t finger, InputState& state) {
    if (auto it = fingers_.find({device, finger}); it != fingers_.end()) {
        // The id is read through the iterator, so this must come before the erase that invalidates
        // it.
        state.touchUp(it->second);
        fingers_.erase(it);
    }
}

} // namespace engine
