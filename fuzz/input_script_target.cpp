// Input scripts through their parser, and a parsed script fed to the input state frame by frame.
#include "engine/input/input_script.h"
#include "engine/input/input_state.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = engine::InputScript::parse(fuzz::bytesOf(data, size), "fuzz.input");
    if (!parsed.ok()) return 0;
    engine::InputState state;
    const auto events = parsed.script.events();
    for (const engine::ScriptEvent& e : events) {
        state.newFrame();
        parsed.script.apply(e.frame, state);
    }
    return 0;
}
