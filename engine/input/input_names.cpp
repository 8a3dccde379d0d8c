/*
 * Converts keys and pad inputs to and from the names used in text. Key names are left to SDL,
 * while pad names come from a table indexed by the enumerator's value.
 */
#include "engine/input/input_names.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// The order must match PadInput exactly, since both lookups use the position as the enumerator's
// value.
constexpr std::array<std::string_view, padInputCount> padNames{
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DPadUp",
    "DPadDown",
    "DPadLeft",
    "DPadRight",
    "LeftStickLeft",
    "LeftStickRight",
    "LeftStickUp",
    "LeftStickDown",
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<Key> keyFromName(std::string_view name) {
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string copy(name);
    const SDL_Scancode code = SDL_GetScancodeFromName(copy.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return Key{static_cast<int>(code)};
}

std::string keyName(Key key) {
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(key.code));
}

std::optional<PadInput> padInputFromName(std::string_view name) {
    for (std::size_t i = 0; i < padNames.size(); ++i)
        if (sameIgnoringCase(padNames[i], name)) return static_cast<PadInput>(i);
    return std::nullopt;
}

// The index is not checked, so the input must be one of the enumerators.
std::string_view padInputName(PadInput input) {
    return padNames[static_cast<std::size_t>(input)];
}

std::string padInputNames() {
    std::string out;
    for (std::string_view n : padNames)
        out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

} // namespace engine
