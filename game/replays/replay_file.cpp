/*
 * Turns a Replay into checked text and back, and keeps it on disk with a backup. Writing goes from
 * EncodeReplay to a durable replace; reading goes through LoadReplay to DecodeReplay, which checks
 * header, sum, JSON, fields and content in that order and returns either a replay or a problem
 * text. Fields are read through Reader objects that share one problem string, so the first failure
 * stops further reading and is the one reported. ContentHash supplies the digest by which a replay
 * is matched to the content it was recorded with.
 */
#include "game/replays/replay_file.h"

#include "engine/prefs/durable_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <tuple>
#include <type_traits>
#include <utility>
#include <zlib.h>

namespace game {
namespace {

using Json = nlohmann::json;
constexpr const char* magic = "umbral-replay";

// Passing an earlier result as start continues that sum, which lets ContentHash feed files in
// pieces. The default of 0 begins a new one.
std::uint32_t crc(std::string_view bytes, std::uint32_t start = 0) {
    return static_cast<std::uint32_t>(
        crc32_z(start, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Pads to eight digits, so 0x2c3d gives 00002c3d. DecodeReplay compares sums as text, so the width
// and the lower case matter.
std::string hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// The keys must match those in readClock, which refuses a file that lacks one.
Json clockJson(const engine::Engine::Clock& c) {
    return {{"time", c.time.time},
            {"unscaledTime", c.time.unscaledTime},
            {"physicsTime", c.time.physicsTime},
            {"frameDelta", c.time.frameDelta},
            {"unscaledDelta", c.time.unscaledDelta},
            {"physicsDelta", c.time.physicsDelta},
            {"timeScale", c.time.timeScale},
            {"physicsRemainder", c.time.physicsRemainder},
            {"frameCount", c.time.frameCount},
            {"physicsAccumulator", c.physicsAccumulator}};
}

// A JSON value as a field's type, or false when it is not one: integers only in their type's range,
// numbers only finite (a float's too), every element of an array.
bool convert(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}
bool convert(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}
template <class T>
requires std::is_integral_v<T>
bool convert(const Json& v, T& out) {
    using Limits = std::numeric_limits<T>;
    // The parser stores non-negative integers as unsigned, so they are compared here without
    // passing through a signed type: 3000000000 exceeds an int's maximum and is refused. Negative
    // values go on to the signed branch, and a number with a fraction part such as 1.0 fits
    // neither.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(Limits::max())) return false;
        out = static_cast<T>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    const auto i = v.get<std::int64_t>();
    if (i < static_cast<std::int64_t>(Limits::min()) || i > static_cast<std::int64_t>(Limits::max()))
        return false;
    out = static_cast<T>(i);
    return true;
}
template <class T>
requires std::is_floating_point_v<T>
bool convert(const Json& v, T& out) {
    // Whole numbers are accepted too. The range is checked before the cast, so 1e39 is refused for
    // a float instead of being converted out of range.
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
    return true;
}
// Declared ahead because the vector version converts elements of these types. Its arguments belong
// to other namespaces, so argument-dependent lookup would not find versions first declared further
// down.
template <class... T> bool convert(const Json& v, std::tuple<T...>& out);
template <class A, class B> bool convert(const Json& v, std::pair<A, B>& out);
// A failure can leave out partly filled; Reader::get discards it and returns the fallback.
template <class T> bool convert(const Json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!convert(v[i], out[i])) return false;
    return true;
}
template <class... T> bool convert(const Json& v, std::tuple<T...>& out) {
    if (!v.is_array() || v.size() != sizeof...(T)) return false;
    // The fold converts the elements from left to right and stops at the first that fails. The
    // length was checked above, so v[I] stays within the array.
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (convert(v[I], std::get<I>(out)) && ...);
    }
    (std::index_sequence_for<T...>{});
}
template <class A, class B> bool convert(const Json& v, std::pair<A, B>& out) {
    return v.is_array() && v.size() == 2 && convert(v[0], out.first) && convert(v[1], out.second);
}

// Reads the fields of one JSON object, naming the first one that is missing or of the wrong kind.
class Reader {
  public:
    // Keeps references to the JSON and the problem text, so both must outlive the reader. Readers
    // for nested objects are given the same problem text, and a failure in one therefore silences
    // the others.
    Reader(const Json& j, std::string& problem, std::string prefix = "")
        : j_(j), problem_(problem), prefix_(std::move(prefix)) {}

    // Once a problem is recorded this returns the fallback without looking, so readBody can read
    // field after field and leave the checking to the end.
    template <class T> T get(const char* field, T fallback = {}) {
        if (!problem_.empty()) return fallback;
        const auto it = j_.find(field);
        if (it == j_.end()) return fail(field, "is missing"), fallback;
        T out{};
        if (!convert(*it, out)) return fail(field, "has the wrong kind of value"), fallback;
        return out;
    }
    const Json& object(const char* field) {
        // Static, so the reference returned on failure stays valid after the call.
        static const Json empty = Json::object();
        if (!problem_.empty()) return empty;
        const auto it = j_.find(field);
        if (it == j_.end() || !it->is_object()) return fail(field, "is missing or not an object"), empty;
        return *it;
    }
    void fail(const std::string& field, const std::string& what) {
        // Keeps the first problem only; the prefix makes a nested field read as "clock.time: is
        // missing".
        if (problem_.empty()) problem_ = prefix_ + field + ": " + what;
    }
    bool ok() const { return problem_.empty(); }

  private:
    const Json& j_;
    std::string& problem_;
    std::string prefix_;
};

engine::Engine::Clock readClock(const Json& j, std::string& problem) {
    Reader r(j, problem, "clock.");
    engine::Engine::Clock c;
    c.time.time = r.get<double>("time");
    c.time.unscaledTime = r.get<double>("unscaledTime");
    c.time.physicsTime = r.get<double>("physicsTime");
    c.time.frameDelta = r.get<float>("frameDelta");
    c.time.unscaledDelta = r.get<float>("unscaledDelta");
    c.time.physicsDelta = r.get<float>("physicsDelta");
    c.time.timeScale = r.get<float>("timeScale");
    c.time.physicsRemainder = r.get<float>("physicsRemainder");
    c.time.frameCount = r.get<std::int64_t>("frameCount");
    c.physicsAccumulator = r.get<double>("physicsAccumulator");
    return c;
}

// Expects j to be an object. When problem is set, out holds a mixture of read values and
// fallbacks, and DecodeReplay drops it.
void readBody(const Json& j, Replay& out, std::string& problem) {
    Reader r(j, problem);
    out.scene = r.get<std::string>("scene");
    const std::string sex = r.get<std::string>("sex");
    if (r.ok() && sex != "Male" && sex != "Female") r.fail("sex", "is '" + sex + "', not Male or Female");
    out.sex = sex == "Male" ? Sex::Male : Sex::Female;
    out.hasSword = r.get<bool>("hasSword");
    out.startRoom = r.get<int>("startRoom");
    const Json& assists = r.object("assists");
    if (r.ok()) {
        Reader a(assists, problem, "assists.");
        out.assists.speedPercent = a.get<int>("speedPercent");
        out.assists.noDamage = a.get<bool>("noDamage");
        out.assists.forgivingJumps = a.get<bool>("forgivingJumps");
        if (a.ok() && std::find(std::begin(Assists::speeds), std::end(Assists::speeds),
                                out.assists.speedPercent) == std::end(Assists::speeds))
            a.fail("speedPercent", "is not 100, 70 or 50");
    }
    out.assisted = r.get<bool>("assisted");
    out.content = r.get<std::string>("content");
    const Json& clock = r.object("clock");
    if (r.ok()) out.clock = readClock(clock, problem);
    out.frames = r.get<long>("frames");
    if (r.ok() && out.frames < 0) r.fail("frames", "is negative");
    out.deltas = r.get<std::vector<std::pair<long, float>>>("deltas");
    // Counts must be positive because Replay::delta walks the runs by subtracting them; a delta
    // must be at least 0 and below 1 second.
    for (const auto& [count, seconds] : out.deltas)
        if (r.ok() && (count <= 0 || !(seconds >= 0 && seconds < 1))) r.fail("deltas", "holds no frame time");
    out.focusPauses = r.get<std::vector<long>>("focusPauses");
    out.input = r.get<std::string>("input");
    out.sprites = r.get<std::vector<std::string>>("sprites");
    // The tuple's order is the row order EncodeReplay writes: time, x, y, sprite, flip. The two
    // must change together.
    const auto track = r.get<std::vector<std::tuple<float, float, float, int, bool>>>("track");
    for (const auto& [time, x, y, sprite, flip] : track) {
        // With three sprites, -1 to 2 pass; -1 means nothing is shown.
        if (r.ok() && (sprite < -1 || sprite >= static_cast<int>(out.sprites.size())))
            r.fail("track", "names a sprite that is not in sprites");
        out.track.push_back({time, x, y, sprite, flip});
    }
    for (const auto& [room, seconds] : r.get<std::vector<std::pair<int, float>>>("splits"))
        out.splits.push_back({room, seconds});
    // Looked up directly because Reader::get would report a missing field, while here both a
    // missing value and null mean that the run was not finished.
    const auto clear = j.find("clearTime");
    float seconds = 0;
    if (r.ok() && clear != j.end() && !clear->is_null()) {
        if (!convert(*clear, seconds))
            r.fail("clearTime", "is not a number");
        else
            out.clearTime = seconds;
    }
}

} // namespace

// The strings must be valid UTF-8, or dump() throws. The sum is taken over the JSON before its
// closing newline is added, and DecodeReplay removes that newline before checking.
std::string EncodeReplay(const Replay& _replay) {
    Json track = Json::array();
    for (const GhostSample& s : _replay.track)
        track.push_back({s.time, s.x, s.y, s.sprite, s.flipX});
    Json splits = Json::array();
    for (const Split& s : _replay.splits)
        splits.push_back({s.room, s.seconds});
    const Json body = {
        {"scene", _replay.scene},
        {"sex", _replay.sex == Sex::Male ? "Male" : "Female"},
        {"hasSword", _replay.hasSword},
        {"startRoom", _replay.startRoom},
        {"assists",
         {{"speedPercent", _replay.assists.speedPercent},
          {"noDamage", _replay.assists.noDamage},
          {"forgivingJumps", _replay.assists.forgivingJumps}}},
        {"assisted", _replay.assisted},
        {"content", _replay.content},
        {"clock", clockJson(_replay.clock)},
        {"frames", _replay.frames},
        {"deltas", _replay.deltas},
        {"focusPauses", _replay.focusPauses},
        {"input", _replay.input},
        {"sprites", _replay.sprites},
        {"track", track},
        {"splits", splits},
        {"clearTime", _replay.clearTime ? Json(*_replay.clearTime) : Json(nullptr)},
    };
    const std::string text = body.dump();
    return std::string(magic) + " " + std::to_string(Replay::version) + " crc32 " + hex(crc(text)) + "\n" +
           text + "\n";
}

LoadedReplay DecodeReplay(const std::string& _bytes, const std::string& _fileName,
                          const std::string& _content) {
    LoadedReplay out;
    auto refuse = [&](const std::string& what) {
        out.problem = _fileName + ": " + what;
        return out;
    };
    // The newline must exist before eol + 1 is used below; a text without one is refused as having
    // no header.
    const std::size_t eol = _bytes.find('\n');
    const std::string header = _bytes.substr(0, eol);
    char word[16] = {}, sum[16] = {};
    int version = 0;
    char tail = 0;
    if (eol == std::string::npos ||
        std::sscanf(header.c_str(), "%15s %d crc32 %8s%c", word, &version, sum, &tail) != 3 ||
        std::string(word) != magic)
        return refuse("not a replay (no 'umbral-replay' header)");
    // Checked before the sum and the fields, so a file of another format is reported as such and
    // not as damaged.
    if (version != Replay::version)
        return refuse("replay format " + std::to_string(version) + ", this game reads format " +
                      std::to_string(Replay::version));
    std::string text = _bytes.substr(eol + 1);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (hex(crc(text)) != sum) return refuse("damaged (its crc32 does not match its contents); not played");
    // With exceptions turned off, a syntax error gives a discarded value, which the next line
    // turns into a refusal.
    Json body = Json::parse(text, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return refuse("damaged (not a JSON object); not played");
    Replay replay;
    std::string problem;
    readBody(body, replay, problem);
    if (!problem.empty()) return refuse(problem);
    // An empty _content skips this comparison. BestRunBoard passes one when there is no recorder
    // to ask for the hash.
    if (!_content.empty() && replay.content != _content)
        return refuse("recorded with other content (content " + replay.content + ", this game's is " +
                      _content + "); not played");
    out.replay = std::move(replay);
    return out;
}

LoadedReplay LoadReplay(const std::filesystem::path& _file, const std::string& _content) {
    std::string error;
    const auto bytes = engine::durable::read(_file, error);
    if (!bytes) {
        LoadedReplay out;
        // No bytes and no error text is taken to mean that the file does not exist.
        out.problem = _file.string() + ": " + (error.empty() ? "there is no such file" : error);
        return out;
    }
    return DecodeReplay(*bytes, _file.string(), _content);
}

namespace {
// Appends to the whole name, so tutorial.best.replay is backed up as tutorial.best.replay.bak.
std::filesystem::path backupOf(const std::filesystem::path& file) {
    return file.string() + ".bak";
}
} // namespace

// Tries the backup when the main file is absent, damaged or has bad fields. A main file from other
// content is returned at once; it is recognised by the wording of DecodeReplay's message, so the
// two texts must stay alike. If both fail, the main file's problem is reported.
LoadedReplay LoadKeptReplay(const std::filesystem::path& _file, const std::string& _content) {
    LoadedReplay main = LoadReplay(_file, _content);
    if (main.replay || main.problem.find("recorded with other content") != std::string::npos) return main;
    LoadedReplay kept = LoadReplay(backupOf(_file), _content);
    return kept.replay ? kept : main;
}

// Returns a problem text when the folder cannot be made, and otherwise the result of the durable
// replace. A folder that already exists is no error.
std::string WriteReplay(const std::filesystem::path& _file, const Replay& _replay) {
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    if (ec) return "cannot create " + _file.parent_path().string() + ": " + ec.message();
    return engine::durable::replace(_file, backupOf(_file), _file.string() + ".tmp", EncodeReplay(_replay));
}

std::filesystem::path LastReplayFile(const std::filesystem::path& _saveFolder, const std::string& _scene) {
    return _saveFolder / "replays" / (_scene + ".last.replay");
}

std::filesystem::path BestReplayFile(const std::filesystem::path& _saveFolder, const std::string& _scene) {
    return _saveFolder / "replays" / (_scene + ".best.replay");
}

// Digests relative names and bytes, so renaming a file changes the result and moving the whole
// folder does not. If the folder cannot be opened no file is added, and the start values give
// 0000000000000001.
std::string ContentHash(const std::filesystem::path& _contentFolder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(_contentFolder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto relative = it->path().lexically_relative(_contentFolder);
        // Only the first part of the relative path is compared, so a replays folder deeper down
        // still counts.
        if (relative.begin() != relative.end() && *relative.begin() == "replays") continue;
        if (it->is_regular_file(ec)) files.push_back(relative);
    }
    // Directory iteration has no fixed order, and both sums depend on order.
    std::sort(files.begin(), files.end());
    // Two sums over different orders of the same bytes make a 64-bit digest.
    std::uint32_t a = 0, b = 1;
    auto add = [&](std::string_view bytes) {
        a = crc(bytes, a);
        b = static_cast<std::uint32_t>(
            adler32_z(b, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    };
    // Read a piece at a time: the sums need no whole file, and the game starts while they are worked out.
    std::vector<char> piece(64 * 1024);
    for (const auto& relative : files) {
        const std::string name = relative.generic_string();
        // The extra byte is the terminating zero of c_str(), which separates the name from the
        // file's bytes in this sum.
        a = crc(std::string_view(name.c_str(), name.size() + 1), a);
        b = static_cast<std::uint32_t>(
            adler32_z(b, reinterpret_cast<const Bytef*>(name.data()), name.size()));
        std::ifstream in(_contentFolder / relative, std::ios::binary);
        // The last, short read fails but still delivers bytes, which gcount() reveals: 100 KB
        // arrives as 65536 and then 36864, and the next read gives 0 and ends the loop.
        while (in.read(piece.data(), std::streamsize(piece.size())) || in.gcount() > 0)
            add({piece.data(), std::size_t(in.gcount())});
    }
    return hex(a) + hex(b);
}

} // namespace game
