#pragma once
// Turns SDL's keyboard, mouse, touch and game controller events into InputState changes, and opens
// and closes game controllers as they are plugged in and out.
#include "engine/input/input_state.h"

#include <cstdint>
#include <map>
#include <utility>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class DeviceInput {
  public:
    DeviceInput() = default;
    ~DeviceInput();
    DeviceInput(const DeviceInput&) = delete;
    DeviceInput& operator=(const DeviceInput&) = delete;

    // Starts SDL's event and game controller systems; false (with SDL's reason) when they cannot start.
    bool start(std::string& whyNot);
    bool started() const { return started_; }

    void handle(const SDL_Event& e, InputState& state, float stickThreshold);

  private:
    void touchDown(std::int64_t device, std::int64_t finger, Vec2 position, InputState& state);
    void touchMove(std::int64_t device, std::int64_t finger, Vec2 position, InputState& state);
    void touchUp(std::int64_t device, std::int64_t finger, InputState& state);

    bool started_ = false;
    std::map<int, _SDL_GameController*> controllers_; // by joystick instance id
    // SDL's (touch device, finger) pairs to the small finger ids the game sees.
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
};

} // namespace engine
