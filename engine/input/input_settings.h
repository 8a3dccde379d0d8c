#pragma once
// Named buttons and the keys and pad inputs bound to them. The project settings fill this; players
// remap keys by editing the bindings there.
#include <map>
#include <string>
#include <vector>

namespace engine {

struct ButtonBinding {
    std::vector<std::string> keys; // key names (see keyFromName)
    std::vector<std::string> pad;  // pad input names (see padInputFromName)
};

struct InputSettings {
    // Jump: Space, W, Up / pad A. Attack: K / pad X. Pause: Escape / pad Start.
    // WalkLeft: A, Left / d-pad left, stick left. WalkRight: D, Right / d-pad right, stick right.
    // Menus: MenuPrevious: Up, Left, W, A / d-pad and stick up and left. MenuNext: Down, Right, S, D /
    // d-pad and stick down and right. Submit: Return, Space, keypad Enter / pad A. Back: Escape / pad B.
    static std::map<std::string, ButtonBinding, std::less<>> defaultButtons();

    std::map<std::string, ButtonBinding, std::less<>> buttons = defaultButtons();
    // How far the left stick must lean (0..1) before it counts as a held direction.
    float stickThreshold = 0.5f;
    // Where the settings came from, for error messages ("content/project.json: input").
    std::string origin = "input";
};

// The project settings' form: button name to a list of inputs, pad inputs written "pad:A"
// ({"Jump": ["Space", "W", "pad:A"]}). A button listed replaces that button's default bindings; the
// others keep theirs.
InputSettings inputSettingsFrom(const std::map<std::string, std::vector<std::string>>& bindings,
                                std::string origin);

// Names in the bindings that are neither keys nor pad inputs, each as
// "<origin>.<button>: unknown key 'Spcae' (...)".
std::vector<std::string> bindingProblems(const InputSettings& settings);

} // namespace engine
