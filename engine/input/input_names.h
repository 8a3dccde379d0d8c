#pragma once
// Names of keys and gamepad inputs, as bindings and input scripts spell them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A physical key, numbered like SDL's scancodes (layout independent: "W" is the key where W sits on a
// US keyboard).
struct Key {
    int code = 0;
    friend bool operator==(Key, Key) = default;
};
constexpr std::size_t keyCount = 512;

// Key names are SDL's scancode names, matched without regard to case: "A", "Left", "Space", "Escape",
// "F11", "Return", "Left Shift".
std::optional<Key> keyFromName(std::string_view name);
std::string keyName(Key key);

// Gamepad buttons in the standard controller layout, and the left stick's four directions as buttons.
enum class PadInput {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftStickLeft,
    LeftStickRight,
    LeftStickUp,
    LeftStickDown,
};
constexpr std::size_t padInputCount = 19;

// Pad input names are the enumerators' names ("A", "Start", "DPadLeft", "LeftStickRight"), any case.
std::optional<PadInput> padInputFromName(std::string_view name);
std::string_view padInputName(PadInput input);
// Every pad input name, comma separated, for error messages.
std::string padInputNames();

} // namespace engine
