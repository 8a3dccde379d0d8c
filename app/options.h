#pragma once
// The command line of `umbral`.
#include "game/foundation/sides.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Screenshot {
    std::string file;
    long frame = 0;
};

struct Options {
    enum class Mode { Play, Headless, Validate, ListScenes, DumpSave, Help, Tool } mode = Mode::Play;
    std::string content; // content folder (default: the one the build was made from)
    std::string scene;   // start here instead of the first scene of the list
    long frames = -1;    // headless: frames to run
    std::string inputScript;
    std::string replay; // a recorded run to play instead of the game
    std::string stateFile;
    std::string saveDir;
    std::vector<Screenshot> screenshots;
    bool debugOverlay = false;    // colliders, rays and zones drawn over the game
    bool verbose = false;         // the game's log lines on standard output too, not only in its log file
    std::optional<game::Sex> sex; // the protagonist to play, until character select chooses one
    std::vector<std::string> toolArgs; // `umbral tool NAME ARGS...`
};

struct ParseResult {
    std::optional<Options> options;
    std::string error; // one line, naming the offending flag or value
};

ParseResult parseOptions(const std::vector<std::string>& args);
const char* usage();

} // namespace app
