/*
 * Reads a text script of timed input, checks it, and plays it into an InputState frame by frame;
 * it can also write events back as text. parse() feeds lines to a Parser, which splits them into
 * words, checks them against the keys, fingers and pad inputs that earlier lines left held, and
 * appends an event or an error message. apply() later walks the finished list with a cursor that
 * only moves forward, which is why the parser insists on frame order.
 */
#include "engine/input/input_script.h"

#include "engine/input/input_state.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace {

// The pad a script drives, kept apart from real pads' device numbers.
constexpr int scriptedPad = -1;

// Splits at whitespace into views of the line, so the result is valid only while the line's text
// is. "10 key down A # jump" gives four words. A # inside a word, as in "A#", is kept as part of
// it.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i >= line.size() || line[i] == '#') break; // a comment runs to the end of the line
        std::size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
            ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// The whole text must be the number: "12x" fails because parsing stops before the end, and empty
// text fails too.
template <class T> bool number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// True for the digits of a decimal number (a mantissa and an optional exponent) below 1 in size.
bool belowOne(std::string_view number) {
    // Works on the digits alone, because it is asked about numbers that a double cannot hold.
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    // Without a decimal point, the point counts as standing after the last digit.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return true;
    // Where the first significant digit sits: 1 for "1.5", 0 for "0.5", -2 for "0.005".
    long long magnitude =
        first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
    if (e != std::string_view::npos) {
        const std::string_view digits = number.substr(e + 1);
        const bool negative = digits.starts_with('-');
        long long exponent = 0;
        // The cap keeps a very long exponent from overflowing while still leaving it huge.
        for (char c : digits.substr(digits.starts_with('-') || digits.starts_with('+') ? 1 : 0))
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
        magnitude += negative ? -exponent : exponent;
    }
    // For "1e-400" the mantissa gives 1 and the exponent brings it to -399, so it is below one.
    // "1e400" ends at 401 and is not.
    return magnitude <= 0;
}

// A window-normalized coordinate: any finite number from 0 to 1, also one too small for a double
// (which reads as 0). Not "nan" or "inf", which the number parser otherwise accepts.
bool unitNumber(std::string_view text, float& out) {
    // Parsed and range-checked as a double: 1.00000001 would round to 1 as a float and slip
    // through.
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (end != text.data() + text.size()) return false;
    // The parser reports the same error for too large and too small, so belowOne tells them apart:
    // "1e-400" reads as 0, "1e400" is refused. A tiny negative number is refused as well.
    if (ec == std::errc::result_out_of_range && !text.starts_with('-') && belowOne(text))
        v = 0;
    else if (ec != std::errc())
        return false;
    // NaN is neither below 0 nor above 1, so the comparisons alone would let it pass.
    if (!std::isfinite(v) || v < 0 || v > 1) return false;
    out = static_cast<float>(v);
    return true;
}

std::string inQuotes(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Reads one line at a time, checking it against what the earlier lines left held.
class Parser {
  public:
    Parser(std::string_view fileName, std::vector<ScriptEvent>& events, std::vector<std::string>& errors)
        : file_(fileName), events_(events), errors_(errors) {}

    // Handles one line, blank and comment lines included. Only an accepted line adds an event and
    // moves the last frame on, so a rejected one doesn't affect how later lines are judged.
    void line(int lineNumber, std::string_view text) {
        line_ = lineNumber;
        const std::vector<std::string_view> t = tokens(text);
        ScriptEvent e;
        e.line = lineNumber;
        if (t.empty() || !read(t, e)) return;
        lastFrame_ = e.frame;
        lastLine_ = lineNumber;
        events_.push_back(e);
    }

  private:
    // Checks the frame number, then passes the words to the reader for the device. The first
    // problem ends the line, so a line yields one error at most. Several lines may share a frame;
    // only going back is an error.
    bool read(const std::vector<std::string_view>& t, ScriptEvent& e) {
        if (!number(t[0], e.frame) || e.frame < 0)
            return error("expected a frame number (0 or more) at the start of the line, found " +
                         inQuotes(t[0]));
        if (e.frame < lastFrame_)
            return error("frame " + std::to_string(e.frame) + " comes after frame " +
                         std::to_string(lastFrame_) + " (line " + std::to_string(lastLine_) +
                         "); lines must be in frame order");
        if (t.size() < 2) return error("expected key, touch or pad after the frame number");
        if (t[1] == "key") return key(t, e);
        if (t[1] == "touch") return touch(t, e);
        if (t[1] == "pad") return pad(t, e);
        return error("unknown device " + inQuotes(t[1]) + " (expected key, touch or pad)");
    }

    bool key(const std::vector<std::string_view>& t, ScriptEvent& e) {
        if (t.size() < 3 || (t[2] != "down" && t[2] != "up"))
            return error("expected 'key down NAME' or 'key up NAME'");
        if (t.size() < 4) return error("missing the key name after 'key " + std::string(t[2]) + "'");
        std::string name(t[3]);
        // The line was split at spaces, so a key name of several words is put together again with
        // single spaces.
        for (std::size_t i = 4; i < t.size(); ++i)
            name.append(" ").append(t[i]); // "Left Shift"
        const auto k = keyFromName(name);
        if (!k)
            return error("unknown key " + inQuotes(name) +
                         " (key names are like A, Space, Left, Escape, F11)");
        e.key = *k;
        const bool down = t[2] == "down";
        // One comparison catches both mistakes: pressing a key that is held, and releasing one
        // that is not. The held state changes only after this check.
        if (down == keys_[static_cast<std::size_t>(k->code)])
            return error("key " + name + (down ? " is already down" : " is not down"));
        keys_[static_cast<std::size_t>(k->code)] = down;
        e.kind = down ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
        return true;
    }

    bool touch(const std::vector<std::string_view>& t, ScriptEvent& e) {
        if (t.size() < 3 || (t[2] != "down" && t[2] != "move" && t[2] != "up"))
            return error("expected 'touch down ID X Y', 'touch move ID X Y' or 'touch up ID'");
        const bool up = t[2] == "up";
        // The counts include the frame and the device: "5 touch up 0" has 4 words and "5 touch
        // down 0 0.5 0.5" has 6.
        const std::size_t expected = up ? 4 : 6;
        // "touch down ID X Y mouse": the mouse's button, as a recorded run writes it.
        e.mouse = t[2] == "down" && t.size() == 7 && t[6] == "mouse";
        // A seventh word is accepted only when it is "mouse" on a down line.
        if (t.size() != expected && !e.mouse)
            return error(up ? "expected 'touch up ID'" : "expected 'touch " + std::string(t[2]) + " ID X Y'");
        if (!number(t[3], e.fingerId) || e.fingerId < 0)
            return error("the finger id must be a whole number (0 or more), found " + inQuotes(t[3]));
        if (!up) {
            for (int axis = 0; axis < 2; ++axis) {
                float v = 0;
                if (!unitNumber(t[4 + static_cast<std::size_t>(axis)], v))
                    return error(std::string(axis == 0 ? "x" : "y") +
                                 " must be a window-normalized number from 0 to 1, found " +
                                 inQuotes(t[4 + static_cast<std::size_t>(axis)]));
                e.position[axis] = v;
            }
        }
        // A move or a release needs a finger that is down, and a press needs one that is not. The
        // set is changed only once the line has passed all its checks.
        const bool isDown = touches_.contains(e.fingerId);
        const std::string finger = "touch " + std::to_string(e.fingerId);
        if (t[2] == "down") {
            if (isDown) return error(finger + " is already down");
            touches_.insert(e.fingerId);
            e.kind = ScriptEvent::Kind::TouchDown;
        } else {
            if (!isDown) return error(finger + " is not down");
            if (up) touches_.erase(e.fingerId);
            e.kind = up ? ScriptEvent::Kind::TouchUp : ScriptEvent::Kind::TouchMove;
        }
        return true;
    }

    bool pad(const std::vector<std::string_view>& t, ScriptEvent& e) {
        // Connecting and disconnecting take no input name, so these lines are recognised by having
        // three words before the four-word form is demanded.
        if (t.size() == 3 && (t[2] == "connect" || t[2] == "disconnect")) {
            const bool connect = t[2] == "connect";
            if (connect == padConnected_)
                return error(connect ? "the pad is already connected" : "no pad is connected");
            padConnected_ = connect;
            // Unplugging lets go of everything, so after it "pad down A" is accepted again without
            // a "pad up A" in between.
            if (!connect) padHeld_.reset();
            e.kind = connect ? ScriptEvent::Kind::PadConnect : ScriptEvent::Kind::PadDisconnect;
            return true;
        }
        if (t.size() != 4 || (t[2] != "down" && t[2] != "up"))
            return error("expected 'pad down INPUT', 'pad up INPUT', 'pad connect' or 'pad disconnect'");
        const auto input = padInputFromName(t[3]);
        if (!input)
            return error("unknown pad input " + inQuotes(t[3]) + " (pad inputs: " + padInputNames() + ")");
        e.pad = *input;
        const bool down = t[2] == "down";
        const auto bit = static_cast<std::size_t>(*input);
        // Same test as for keys: the input must change state, or the line is an error.
        if (down == padHeld_[bit])
            return error("pad " + std::string(padInputName(*input)) +
                         (down ? " is already down" : " is not down"));
        padHeld_[bit] = down;
        padConnected_ = true; // pressing a pad input plugs the pad in
        e.kind = down ? ScriptEvent::Kind::PadDown : ScriptEvent::Kind::PadUp;
        return true;
    }

    // Returns false in every case, so a reader can report and reject the line in one return
    // statement.
    bool error(const std::string& what) {
        errors_.push_back(std::string(file_) + ":" + std::to_string(line_) + ": " + what);
        return false;
    }

    // Only a view: the file name must outlive the parser.
    std::string_view file_;
    std::vector<ScriptEvent>& events_;
    std::vector<std::string>& errors_;
    int line_ = 0;
    // Starts at 0, the lowest frame a line may name, so the first line passes the order check.
    long lastFrame_ = 0;
    int lastLine_ = 0;
    // Here and below is what the accepted lines so far leave held, indexed by key code, finger id
    // and pad input.
    std::bitset<keyCount> keys_;
    std::set<int> touches_;
    std::bitset<padInputCount> padHeld_;
    bool padConnected_ = false;
};

} // namespace

// The parser writes straight into the vectors of the result. It carries on after a bad line, so
// one pass reports the errors of the whole text.
InputScript::Parsed InputScript::parse(std::string_view text, std::string_view fileName) {
    Parsed out;
    Parser parser(fileName, out.script.events_, out.errors);
    int number = 0;
    std::size_t start = 0;
    // The <= lets a text that is empty or ends in a newline yield one last empty line, which adds
    // nothing. At the end of the text, start becomes size + 1 and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Accepts Windows line ends, which would otherwise leave a carriage return on the line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        parser.line(++number, line);
        start = end + 1;
    }
    // One error discards all events, so a script is never played in part.
    if (!out.ok()) out.script.events_.clear();
    return out;
}

// A file that cannot be opened becomes an error in the result, just like a bad line, so callers
// have one place to look.
InputScript::Parsed InputScript::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Parsed out;
        out.errors.push_back(path + ": cannot be read");
        return out;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The temporary string lives until parse returns, which covers the views taken of it.
    return parse(text.str(), path);
}

namespace {
// Nine significant digits bring a float back exactly.
std::string coordinate(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}
} // namespace

// Writes one line per event in the syntax that parse() reads, in the order given and without
// sorting. The stored line numbers are not written.
std::string InputScript::format(const std::vector<ScriptEvent>& events) {
    using K = ScriptEvent::Kind;
    std::string out;
    for (const ScriptEvent& e : events) {
        std::string line = std::to_string(e.frame) + " ";
        const std::string finger = std::to_string(e.fingerId);
        const std::string at = " " + coordinate(e.position.x) + " " + coordinate(e.position.y);
        switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp:
            line += std::string("key ") + (e.kind == K::KeyDown ? "down " : "up ") + keyName(e.key);
            break;
        case K::TouchDown:
            // The trailing word keeps a mouse press distinguishable from a finger when the text is
            // read again.
            line += "touch down " + finger + at + (e.mouse ? " mouse" : "");
            break;
        case K::TouchMove:
            line += "touch move " + finger + at;
            break;
        case K::TouchUp:
            line += "touch up " + finger;
            break;
        case K::PadDown:
        case K::PadUp:
            line += std::string("pad ") + (e.kind == K::PadDown ? "down " : "up ") +
                    std::string(padInputName(e.pad));
            break;
        case K::PadConnect:
            line += "pad connect";
            break;
        case K::PadDisconnect:
            line += "pad disconnect";
            break;
        }
        out += line + "\n";
    }
    return out;
}

// Plays the events due up to and including this frame, in script order. Each is played once, and
// frames that were skipped are caught up: with events at 3, 3 and 7, apply(5) plays two and
// apply(7) the third. The loop stops at the first later event, so it relies on the list being
// sorted by frame.
void InputScript::apply(long frame, InputState& state) {
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const ScriptEvent& e = events_[next_];
        switch (e.kind) {
        case ScriptEvent::Kind::KeyDown:
            state.keyDown(e.key);
            break;
        case ScriptEvent::Kind::KeyUp:
            state.keyUp(e.key);
            break;
        case ScriptEvent::Kind::TouchDown:
            state.touchDown(e.fingerId, e.position, e.mouse);
            break;
        case ScriptEvent::Kind::TouchMove:
            state.touchMove(e.fingerId, e.position);
            break;
        case ScriptEvent::Kind::TouchUp:
            state.touchUp(e.fingerId);
            break;
        case ScriptEvent::Kind::PadDown:
            state.padDown(scriptedPad, e.pad);
            break;
        case ScriptEvent::Kind::PadUp:
            state.padUp(scriptedPad, e.pad);
            break;
        case ScriptEvent::Kind::PadConnect:
            state.padConnected(scriptedPad);
            break;
        case ScriptEvent::Kind::PadDisconnect:
            state.padDisconnected(scriptedPad);
            break;
        }
    }
}

} // namespace engine
