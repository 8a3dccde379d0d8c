// The SDL path: events pushed into SDL's queue (and a virtual game controller) reach the input state.
#include "engine/input/input_system.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Gives each test a 200 by 100 window and an input system that reads SDL's queue. The helpers
// queue events, and nothing reaches the input state until input.beginFrame() reads them, so every
// test pushes first, then begins a frame, then looks.
class DeviceInputTest : public testing::Test {
  protected:
    void SetUp() override {
        // The dummy driver needs no display. The last argument 0 keeps a driver that is already
        // set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input test", 0, 0, 200, 100, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_TRUE(input.useDevices());
        input.beginFrame(); // drains what SDL queued on start-up
    }
    void TearDown() override {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // SDL copies the event into its queue, so the address of a local is enough.
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    void key(Uint32 type, SDL_Scancode code) {
        // Zeroing the event leaves key.repeat at 0, which marks a real press and not a repeat.
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        push(e);
    }
    // Takes window pixels. Motion and button events keep their coordinates in different members of
    // the SDL union, so the type decides which one is filled.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }

    SDL_Window* window = nullptr;
    InputSystem input;
};

} // namespace

TEST_F(DeviceInputTest, KeyboardEventsBecomeKeyStatesAndKeyRepeatsAreIgnored) {
    key(SDL_KEYDOWN, SDL_SCANCODE_K);
    input.beginFrame();
    EXPECT_TRUE(input.keyPressed("K"));
    // K is also bound to the "Attack" button, so one event drives both the key and the button.
    EXPECT_TRUE(input.buttonPressed("Attack"));
    // A release and a new press within one frame must both survive: the frame reports the key as
    // released and ends with it held.
    key(SDL_KEYUP, SDL_SCANCODE_K);
    key(SDL_KEYDOWN, SDL_SCANCODE_K);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_K;
    e.key.repeat = 1;
    push(e);
    input.beginFrame();
    EXPECT_TRUE(input.keyReleased("K"));
    EXPECT_TRUE(input.keyHeld("K"));
    input.beginFrame();
    // The key is still down, but a press is reported for a single frame.
    EXPECT_FALSE(input.keyPressed("K"));
}

TEST_F(DeviceInputTest, TheMouseIsAFingerWithWindowNormalizedPositions) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 25);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    // Pixels are divided by the window size: 50 / 200 and 25 / 100 both give 0.25.
    EXPECT_EQ(input.touches()[0].position, Vec2(0.25f, 0.25f));
    EXPECT_EQ(input.firstTouchPhase(), TouchPhase::Began);
    mouse(SDL_MOUSEMOTION, 100, 50);
    input.beginFrame();
    EXPECT_EQ(input.firstTouchPhase(), TouchPhase::Moved);
    ASSERT_EQ(input.pointerEvents().size(), 1u);
    EXPECT_EQ(input.pointerEvents()[0].position, Vec2(0.5f, 0.5f));
    mouse(SDL_MOUSEBUTTONUP, 100, 50);
    input.beginFrame();
    EXPECT_EQ(input.firstTouchPhase(), TouchPhase::Ended);
    mouse(SDL_MOUSEMOTION, 10, 10); // hovering is not touching
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(DeviceInputTest, FingersGetSmallIdsAndTouchesMadeUpFromTheMouseAreSkipped) {
    // Unlike the mouse, SDL finger events already carry positions from 0 to 1, so the values pass
    // through unscaled.
    auto finger = [&](Uint32 type, SDL_TouchID device, SDL_FingerID id, float x) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = 0.5f;
        push(e);
    };
    finger(SDL_FINGERDOWN, 7, 1001, 0.1f);
    finger(SDL_FINGERDOWN, 7, 1002, 0.9f);
    // SDL marks touches it makes up from the mouse with this device id. The mouse already counts
    // as a finger through its own events, so taking these as well would count it twice.
    finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.3f);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    // SDL's ids 1001 and 1002 become 0 and 1, in the order the fingers went down.
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    finger(SDL_FINGERUP, 7, 1001, 0.1f);
    input.beginFrame();
    // The lift was handled in a frame of its own, which frees id 0. The new finger takes it but is
    // listed after the one still down, hence index 1 with id 0.
    finger(SDL_FINGERDOWN, 7, 1003, 0.4f);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[1].fingerId, 0); // the freed id is given again
    EXPECT_EQ(input.touches()[1].position.x, 0.4f);
}

TEST_F(DeviceInputTest, EverySdlEventIsPassedOnForTheWindow) {
    std::vector<Uint32> seen;
    input.sdlEvent.add([&](const SDL_Event& e) { seen.push_back(e.type); });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    key(SDL_KEYDOWN, SDL_SCANCODE_A);
    input.beginFrame();
    // The quit event means nothing to the key, touch or pad state and still reaches the listener,
    // in queue order.
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_QUIT, SDL_KEYDOWN}));
}

TEST_F(DeviceInputTest, AControllerPluggedInWhileRunningDrivesButtonsAndUnpluggingReleasesThem) {
    // The test window never has the focus, and SDL drops pad input for unfocused windows.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Describes a virtual pad with every axis and button of SDL's controller layout, so that the
    // controller constants below can serve directly as axis and button indexes.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test needs its own open joystick to set the virtual values, apart from whatever the
    // input system opens.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    input.beginFrame();
    EXPECT_EQ(input.padCount(), 1);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // Axes run from -32768 to 32767, so this is the stick pushed almost fully to the left.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    // SDL stores virtual values until it next updates its joysticks, so the two calls above take
    // effect in this frame.
    input.beginFrame();
    EXPECT_TRUE(input.buttonPressed("Jump"));
    EXPECT_TRUE(input.buttonDown("WalkLeft"));

    // Swings straight to the other side without a stop at the centre, so one frame must both
    // release WalkLeft and hold WalkRight.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    input.beginFrame();
    EXPECT_TRUE(input.buttonReleased("WalkLeft"));
    EXPECT_TRUE(input.buttonDown("WalkRight"));

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    input.beginFrame();
    EXPECT_EQ(input.padCount(), 0);
    // Button A was never let go and the stick was still pushed right, so these releases come from
    // the unplugging itself.
    EXPECT_TRUE(input.buttonReleased("Jump"));
    EXPECT_FALSE(input.buttonDown("WalkRight"));
}
