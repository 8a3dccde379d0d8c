#pragma once
// Named buttons and the keys and pad inputs bound to them. The project settings fill this; players
// remap keys by editing the bindings there.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ButtonBinding {
    std::vector<std::string> keys; // key names (see keyFromName)
    std::vector<std::string> pad;  // pad input names (see padInputFromName)
};

struct InputSettings {
    // Jump: Space, W, Up / pad A. Attack: K / pad X. Pause: Escape / pad Start.
    // WalkLeft: A, Left / d-pad left, stick left. WalkRight: D, Right / d-pad right, stick right.
    static std::map<std::string, ButtonBinding, std::less<>> defaultButtons();

    std::map<std::string, ButtonBinding, std::less<>> buttons = defaultButtons();
    // How far the left stick must lean (0..1) before it counts as a held direction.
    float stickThreshold = 0.5f;
    // Names where the settings came from, for error messages ("content/project.json: input").
    std::string origin = "input settings";
};

// Reads {"stickThreshold": 0.5, "buttons": {"Jump": {"keys": [...], "pad": [...]}, ...}}. A button
// listed replaces that button's default bindings; the others keep theirs. Problems are logged as
// "<origin>: <field>: <what is wrong>" and the faulty entry is skipped.
InputSettings readInputSettings(const nlohmann::json& input, std::string_view origin);

} // namespace engine
