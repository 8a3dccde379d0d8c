#pragma once
// A recorded or hand-written list of input events by frame, for headless runs, replays and tests.
// The format is described in docs/input-script.md.
#include "engine/core/math.h"
#include "engine/input/input_names.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputState;

struct ScriptEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        TouchDown,
        TouchMove,
        TouchUp,
        PadDown,
        PadUp,
        PadConnect,
        PadDisconnect
    };
    long frame = 0; // 0 is the first frame of the run
    int line = 0;
    Kind kind = Kind::KeyDown;
    Key key{};
    PadInput pad = PadInput::A;
    int fingerId = 0;
    Vec2 position{0, 0};
    bool mouse = false; // a touch that is the mouse's left button, which shows no on-screen buttons
};

class InputScript {
  public:
    struct Parsed;
    // Every problem is reported as "file:line: what is wrong"; a script with errors has no events.
    static Parsed parse(std::string_view text, std::string_view fileName);
    static Parsed load(const std::string& path);
    // The events as script text, one line each, that parse() reads back as the same events.
    static std::string format(const std::vector<ScriptEvent>& events);

    const std::vector<ScriptEvent>& events() const { return events_; }
    long lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

    // Feeds the events of one frame; frames must come in increasing order.
    void apply(long frame, InputState& state);

  private:
    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
};

struct InputScript::Parsed {
    InputScript script;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

} // namespace engine
