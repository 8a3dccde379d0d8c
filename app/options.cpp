/*
 * Turns the command line into an Options value or a one-line error, and holds the help text.
 * parseOptions walks the arguments once from left to right, with small lambdas that take a flag's
 * value, set the mode and build an error; the first bad argument ends the walk. Rules that span
 * several flags wait until the walk is over, so those flags may come in any order. Files and
 * folders are only noted here, not opened.
 */
#include "app/options.h"

#include <charconv>

namespace app {
namespace {

// Reads the whole of s as a decimal number. from_chars skips no leading space and takes no plus
// sign, and its end pointer must reach the end of s, so "12x", " 12" and "" are refused, as is a
// number too large for a long. A minus sign passes, so callers test for negatives themselves. out
// can change even on false: "12x" leaves 12 in it.
bool parseLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

} // namespace

const char* usage() {
    return "usage:\n"
           "  umbral [--content DIR] [--scene NAME] [--save-dir DIR] [--sex Male|Female] [--verbose]\n"
           "         play in a window\n"
           "  umbral --headless --scene NAME --frames N [--input FILE] [--state FILE] [--sex Male|Female]\n"
           "         [--screenshot FILE@FRAME ...] [--save-dir DIR] [--content DIR] [--debug-overlay] "
           "[--verbose]\n"
           "         play without a window, as fast as possible\n"
           "  umbral --replay FILE [--headless [--frames N] [--state FILE] [--screenshot FILE@FRAME ...]]\n"
           "         play a recorded run (in the window: Space pauses, 1, 2 and 4 set the speed, Escape "
           "ends)\n"
           "  umbral --validate [CONTENT_DIR]     check every scene, template and record\n"
           "  umbral --list-scenes [--content DIR] print the scene list: build index, name\n"
           "  umbral --dump-save [--save-dir DIR]  print every saved entry: key type value\n"
           "  umbral tool NAME [ARGS...]           designer commands (umbral tool help)\n"
           "  umbral --help\n"
           "The game's log goes to umbral.log in the save folder; --verbose prints it as well.\n"
           "Exit status: 0 done, 1 the run or check failed, 2 bad command line or unreadable file,\n"
           "130/143 stopped by SIGINT/SIGTERM.\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
    bool modeSet = false;
    // modeSet tells a mode that was asked for from the default Play: the first mode flag replaces
    // Play, a different second one is refused, and the same one again is accepted.
    auto setMode = [&](Options::Mode m) {
        if (modeSet && o.mode != m) return false;
        o.mode = m;
        modeSet = true;
        return true;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the flag's value and moves i past it, so that the loop does
        // not read it as a flag. An argument starting with two dashes counts as a missing value; a
        // single dash passes, so "--frames -5" gets as far as the range check.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Recognised only as the first argument. What follows is copied unread, so a tool can have
        // flags that this parser does not know.
        if (a == "tool" && i == 0) {
            o.mode = Options::Mode::Tool;
            o.toolArgs.assign(args.begin() + 1, args.end());
            if (o.toolArgs.empty()) return fail("umbral tool: name a tool (umbral tool help lists them)");
            return {o, ""};
        } else if (a == "--help" || a == "-h") {
            setMode(Options::Mode::Help);
            return {o, ""};
        } else if (a == "--headless") {
            if (!setMode(Options::Mode::Headless))
                return fail("umbral: --headless cannot be combined with " + a);
        } else if (a == "--validate") {
            if (!setMode(Options::Mode::Validate))
                return fail("umbral: --validate cannot be combined with other modes");
            // The folder is optional, so the next argument is taken only if it is not another
            // flag. It fills the same field as --content; the later of the two wins.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.content = args[++i];
        } else if (a == "--list-scenes") {
            if (!setMode(Options::Mode::ListScenes))
                return fail("umbral: --list-scenes cannot be combined with other modes");
        } else if (a == "--dump-save") {
            if (!setMode(Options::Mode::DumpSave))
                return fail("umbral: --dump-save cannot be combined with other modes");
        } else if (a == "--content") {
            if (!value(o.content)) return fail("umbral: --content needs a folder");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("umbral: --scene needs a scene name");
        } else if (a == "--frames") {
            if (!value(v) || !parseLong(v, o.frames) || o.frames < 0)
                return fail("umbral: --frames needs a whole number of frames, 0 or more");
        } else if (a == "--input") {
            if (!value(o.inputScript)) return fail("umbral: --input needs a file");
        } else if (a == "--replay") {
            if (!value(o.replay)) return fail("umbral: --replay needs a replay file");
        } else if (a == "--state") {
            if (!value(o.stateFile)) return fail("umbral: --state needs a file");
        } else if (a == "--save-dir") {
            if (!value(o.saveDir)) return fail("umbral: --save-dir needs a folder");
        } else if (a == "--sex") {
            if (!value(v)) return fail("umbral: --sex needs Male or Female");
            if (v == "Male")
                o.sex = game::Sex::Male;
            else if (v == "Female")
                o.sex = game::Sex::Female;
            else
                return fail("umbral: --sex '" + v + "' is not Male or Female");
        } else if (a == "--debug-overlay") {
            o.debugOverlay = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return fail("umbral: --screenshot needs FILE@FRAME");
            const auto at = v.rfind('@');
            Screenshot s;
            if (at == std::string::npos || at == 0 || !parseLong(v.substr(at + 1), s.frame) || s.frame < 0)
                return fail("umbral: --screenshot '" + v + "' is not FILE@FRAME");
            s.file = v.substr(0, at);
            o.screenshots.push_back(s);
        } else {
            return fail("umbral: unknown flag '" + a + "' (see umbral --help)");
        }
    }

    // --replay sets no mode of its own: alone it leaves Play, and --headless may stand before or
    // after it.
    if (!o.replay.empty()) {
        if (o.mode != Options::Mode::Play && o.mode != Options::Mode::Headless)
            return fail("umbral: --replay plays in a window or with --headless only");
        if (!o.inputScript.empty() || !o.scene.empty() || o.sex)
            return fail("umbral: --replay plays the recorded input, scene and protagonist; "
                        "--input, --scene and --sex cannot be added");
    }
    if (o.mode == Options::Mode::Headless) {
        // A replay runs to its last recorded frame unless told otherwise.
        if (o.frames < 0 && o.replay.empty()) return fail("umbral: --headless needs --frames N");
        // Frames count from 0, so --frames 600 ends with frame 599 and a screenshot at 600 is
        // refused. For a replay without --frames the length is not known here, and the frame goes
        // unchecked.
        for (const auto& s : o.screenshots)
            if (o.frames >= 0 && s.frame >= o.frames)
                return fail("umbral: --screenshot " + s.file + "@" + std::to_string(s.frame) +
                            " is past the last frame (" + std::to_string(o.frames - 1) + ")");
    } else if (o.frames >= 0 || !o.inputScript.empty() || !o.stateFile.empty() || !o.screenshots.empty()) {
        return fail("umbral: --frames, --input, --state and --screenshot only work with --headless");
    }
    return {o, ""};
}

} // namespace app
