/*
 * Holds the built-in button bindings, lays a project's own bindings over them and checks the names
 * used. Bindings stay plain strings here: inputSettingsFrom only sorts them into keys and pad
 * inputs, so a misspelt name passes through it unnoticed. bindingProblems then looks each name up
 * and returns messages, leaving the settings unchanged.
 */
#include "engine/input/input_settings.h"

#include "engine/input/input_names.h"

#include <string_view>

namespace engine {

// One input may serve several buttons: Space is under both Jump and Submit, so a single press
// makes both read as pressed.
std::map<std::string, ButtonBinding, std::less<>> InputSettings::defaultButtons() {
    return {
        {"Jump", {{"Space", "W", "Up"}, {"A"}}},
        {"Attack", {{"K"}, {"X"}}},
        {"Pause", {{"Escape"}, {"Start"}}},
        {"WalkLeft", {{"A", "Left"}, {"DPadLeft", "LeftStickLeft"}}},
        {"WalkRight", {{"D", "Right"}, {"DPadRight", "LeftStickRight"}}},
        {"MenuPrevious", {{"Up", "Left", "W", "A"}, {"DPadUp", "DPadLeft", "LeftStickUp", "LeftStickLeft"}}},
        {"MenuNext",
         {{"Down", "Right", "S", "D"}, {"DPadDown", "DPadRight", "LeftStickDown", "LeftStickRight"}}},
        {"Submit", {{"Return", "Space", "Keypad Enter"}, {"A"}}},
        {"Back", {{"Escape"}, {"B"}}},
    };
}

InputSettings inputSettingsFrom(const std::map<std::string, std::vector<std::string>>& bindings,
                                std::string origin) {
    constexpr std::string_view padPrefix = "pad:";
    // Starts with the default buttons and stick threshold through the member initializers. A
    // button given an empty list ends up bound to nothing.
    InputSettings settings;
    settings.origin = std::move(origin);
    for (const auto& [button, inputs] : bindings) {
        ButtonBinding b;
        for (const std::string& input : inputs) {
            // "pad:A" is stored as pad input "A", while a bare "A" is the keyboard key.
            if (input.starts_with(padPrefix))
                b.pad.push_back(input.substr(padPrefix.size()));
            else
                b.keys.push_back(input);
        }
        settings.buttons[button] = std::move(b);
    }
    return settings;
}

std::vector<std::string> bindingProblems(const InputSettings& settings) {
    std::vector<std::string> problems;
    for (const auto& [name, binding] : settings.buttons) {
        const std::string where = settings.origin + "." + name + ": ";
        for (const std::string& k : binding.keys)
            if (!keyFromName(k))
                problems.push_back(where + "unknown key '" + k +
                                   "' (key names are like A, Space, Left, Escape, F11)");
        for (const std::string& p : binding.pad)
            if (!padInputFromName(p))
                problems.push_back(where + "unknown pad input '" + p + "' (pad inputs: " + padInputNames() +
                                   ")");
    }
    return problems;
}

} // namespace engine
