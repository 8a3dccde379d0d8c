/*
 * Builds a texture and its sprites from JSON text art. A file's text goes through the JSON parser
 * to `build`, which checks each part before using it and throws an ArtError at the first bad one.
 * readArtText turns such exceptions into a problem line, so callers get either a sheet or a
 * message. parseArt and loadArtFile wrap the two read functions and add only the logging.
 */
#include "engine/render/art_file.h"

#include "engine/content/json_text.h"
#include "engine/core/log.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

// Thrown by the parsing helpers and `build`, caught in readArtText. `field` is the path to the bad
// spot, such as frames[0].rows[2].
struct ArtError {
    std::string field, what;
};

// Packs the colour as 0xAARRGGBB: "#ff8000" gives 0xffff8000 and "#ff800080" gives 0x80ff8000.
// Null and "transparent" give 0.
std::uint32_t parseColour(const json& value, const std::string& field) {
    if (value.is_null()) return 0;
    if (!value.is_string())
        throw ArtError{field, "expected a colour like \"#rrggbb\", \"#rrggbbaa\" or null"};
    const std::string s = value.get<std::string>();
    if (s == "transparent") return 0;
    if (s.size() != 7 && s.size() != 9)
        throw ArtError{field, "expected \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\""};
    // Has to precede std::stoul, which accepts signs and leading spaces and throws
    // std::invalid_argument when there are no digits, a type readArtText doesn't catch.
    if (s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw ArtError{field, "not a hexadecimal colour: \"" + s + "\""};
    const std::uint32_t rgb = std::stoul(s.substr(1, 6), nullptr, 16);
    const std::uint32_t alpha = s.size() == 9 ? std::stoul(s.substr(7, 2), nullptr, 16) : 0xff;
    return alpha << 24 | rgb;
}

Vec2 parsePivot(const json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw ArtError{field, "expected [x, y] with each between 0 and 1"};
    return {value[0].get<float>(), value[1].get<float>()};
}

struct Frame {
    std::string name;
    Vec2 pivot;
    std::vector<std::string> rows;
    int width = 0;
};

ArtSheet build(const json& doc, const std::string& source) {
    if (!doc.is_object()) throw ArtError{"(file)", "expected a JSON object"};
    // A value of the wrong type makes the JSON library throw, and readArtText reports that under
    // "(file)".
    const float ppu = doc.value("pixelsPerUnit", 16.0f);
    if (!(ppu > 0)) throw ArtError{"pixelsPerUnit", "must be greater than 0"};
    const Vec2 defaultPivot = doc.contains("pivot") ? parsePivot(doc["pivot"], "pivot") : Vec2(0.5f, 0.5f);

    if (!doc.contains("palette") || !doc["palette"].is_object())
        throw ArtError{"palette", "expected an object mapping one character to a colour"};
    std::map<char, std::uint32_t> palette;
    for (auto& [key, value] : doc["palette"].items()) {
        // Rows are matched byte by byte, so a key has to be one byte; a multi-byte UTF-8 character
        // would take up several columns. The limit also keeps the palette to 128 keys, so their
        // indices fit in 8 bits.
        if (key.size() != 1 || static_cast<unsigned char>(key[0]) >= 0x80)
            throw ArtError{"palette", "key \"" + key + "\" must be a single ASCII character"};
        palette[key[0]] = parseColour(value, "palette." + key);
    }

    if (!doc.contains("frames") || !doc["frames"].is_array() || doc["frames"].empty())
        throw ArtError{"frames", "expected a non-empty list of frames"};
    std::vector<Frame> frames;
    // The width adds up over the frames while the height is that of the tallest: frames of 16x16
    // and 8x12 give a sheet of 24x16.
    int sheetWidth = 0, sheetHeight = 0;
    for (std::size_t i = 0; i < doc["frames"].size(); ++i) {
        const json& f = doc["frames"][i];
        const std::string at = "frames[" + std::to_string(i) + "]";
        if (!f.is_object()) throw ArtError{at, "expected an object with \"rows\""};
        Frame frame;
        frame.name = f.contains("name") ? f["name"].get<std::string>() : std::to_string(i);
        frame.pivot = f.contains("pivot") ? parsePivot(f["pivot"], at + ".pivot") : defaultPivot;
        if (!f.contains("rows") || !f["rows"].is_array() || f["rows"].empty())
            throw ArtError{at + ".rows", "expected a non-empty list of strings"};
        for (std::size_t r = 0; r < f["rows"].size(); ++r) {
            const std::string rowField = at + ".rows[" + std::to_string(r) + "]";
            if (!f["rows"][r].is_string()) throw ArtError{rowField, "expected a string"};
            std::string row = f["rows"][r].get<std::string>();
            // The first row sets the width that the frame's other rows must match.
            if (r == 0) frame.width = static_cast<int>(row.size());
            if (static_cast<int>(row.size()) != frame.width)
                throw ArtError{rowField, "is " + std::to_string(row.size()) +
                                             " characters wide, the first row is " +
                                             std::to_string(frame.width)};
            // Once this passes, each character has a palette entry, so the indexOf lookup further
            // down can't add a missing key with index 0.
            for (std::size_t c = 0; c < row.size(); ++c)
                if (!palette.contains(row[c]))
                    throw ArtError{rowField, "column " + std::to_string(c) + ": '" + std::string(1, row[c]) +
                                                 "' is not in the palette"};
            frame.rows.push_back(std::move(row));
        }
        // Rows that are all "" agree in width and get through the loop, so they are caught here.
        if (frame.width == 0) throw ArtError{at + ".rows", "rows are empty"};
        sheetWidth += frame.width;
        sheetHeight = std::max(sheetHeight, static_cast<int>(frame.rows.size()));
        frames.push_back(std::move(frame));
    }

    // Frames side by side, top-aligned; regions never overlap, so nearest sampling cannot bleed. Pixels
    // are palette indices, the first entry the see-through gap between frames.
    std::vector<std::uint32_t> colours{0};
    // Indices start at 1 because 0 is taken by the gap. With the keys '.' and 'a', '.' gets 1 and
    // 'a' gets 2, the map's character order.
    std::map<char, std::uint8_t> indexOf;
    for (const auto& [key, colour] : palette) {
        indexOf[key] = static_cast<std::uint8_t>(colours.size());
        colours.push_back(colour);
    }
    // Starts out as all gap, so the space under frames shorter than the sheet stays see-through.
    // The product is computed in size_t to keep it out of int range limits.
    std::vector<std::uint8_t> pixels(
        static_cast<std::size_t>(sheetWidth) * static_cast<std::size_t>(sheetHeight), 0);
    ArtSheet sheet;
    int x0 = 0;
    // x0 is the left edge of the current frame. In a sheet 24 wide, column 2 of row 1 in a frame
    // starting at 16 lands at 1 * 24 + 18 = 42.
    for (const Frame& f : frames) {
        for (std::size_t y = 0; y < f.rows.size(); ++y)
            for (int x = 0; x < f.width; ++x)
                pixels[y * static_cast<std::size_t>(sheetWidth) + static_cast<std::size_t>(x0 + x)] =
                    indexOf[f.rows[y][static_cast<std::size_t>(x)]];
        Sprite s;
        s.rect = {x0, 0, f.width, static_cast<int>(f.rows.size())};
        s.pivot = f.pivot;
        s.pixelsPerUnit = ppu;
        s.name = f.name;
        sheet.frames.push_back(std::move(s));
        x0 += f.width;
    }
    sheet.texture =
        std::make_shared<Texture>(sheetWidth, sheetHeight, std::move(pixels), std::move(colours), source);
    // The texture can only be made once all pixels are written, so the sprites get it in a second
    // pass. They share ownership of it with the sheet.
    for (Sprite& s : sheet.frames)
        s.texture = sheet.texture;
    return sheet;
}

} // namespace

ArtRead readArtText(const std::string& text, const std::string& source) {
    JsonProblem problem;
    const auto doc = parseJsonText(text, problem);
    if (!doc)
        return {std::nullopt,
                source + ": " +
                    (problem.tooDeep ? problem.path + ": " + problem.what : "(file): not valid JSON")};
    // Two kinds of failure end here: ArtError from the checks, which names its field, and the JSON
    // library's own exceptions, for instance from a "name" that isn't a string.
    try {
        return {build(*doc, source), ""};
    } catch (const ArtError& e) {
        return {std::nullopt, source + ": " + e.field + ": " + e.what};
    } catch (const json::exception& e) {
        return {std::nullopt, source + ": (file): " + e.what()};
    }
}

ArtRead readArtFile(const std::string& path) {
    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, path + ": (file): cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return readArtText(text.str(), path);
}

namespace {
// Logging is kept to this one step, after the reading is done, so readArtText and readArtFile
// themselves write no log lines.
std::optional<ArtSheet> logged(ArtRead read) {
    if (!read.sheet) log::error(read.problem);
    return std::move(read.sheet);
}
} // namespace

std::optional<ArtSheet> parseArt(const std::string& text, const std::string& source) {
    return logged(readArtText(text, source));
}

std::optional<ArtSheet> loadArtFile(const std::string& path) {
    return logged(readArtFile(path));
}

} // namespace engine
