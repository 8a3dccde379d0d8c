/*
 * Turns a preference map into the bytes of its file and back, and prints single entries for
 * listings. Encoding builds the entry block first, because the header in front carries the block's
 * length and checksum. Decoding runs the other way: it checks the header and the checksum before
 * it parses an entry, and the first problem found ends it with an empty map and a message. Both
 * sides share the tags and the little-endian number layout.
 */
#include "engine/prefs/prefs_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <zlib.h>

namespace engine {
namespace {

constexpr std::string_view magic = "UMBRPREF";
// 8 magic bytes plus three 4-byte numbers (version, block length, checksum) make 20.
constexpr std::size_t headerSize = magic.size() + 3 * 4;
constexpr std::uint8_t intTag = 1;
constexpr std::uint8_t floatTag = 2;

// Shifts out the lowest byte first, so the result doesn't depend on the machine's byte order: 258
// (0x102) becomes 02 01 00 00.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void putBytes(std::string& out, std::string_view bytes) {
    putU32(out, static_cast<std::uint32_t>(bytes.size()));
    out.append(bytes);
}

std::uint32_t crcOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Reads fields front to back; any read past the end sets `overrun` and yields zeros.
struct Reader {
    std::string_view rest;
    bool overrun = false;

    // The overrun flag is never cleared, and emptying `rest` makes later non-empty reads fail too.
    // A caller can therefore read several fields in a row and check `overrun` once at the end.
    std::string_view take(std::size_t n) {
        if (n > rest.size()) {
            overrun = true;
            rest = {};
            return {};
        }
        auto out = rest.substr(0, n);
        rest.remove_prefix(n);
        return out;
    }
    std::uint8_t u8() {
        auto b = take(1);
        return b.empty() ? 0 : static_cast<std::uint8_t>(b[0]);
    }
    std::uint32_t u32() {
        auto b = take(4);
        std::uint32_t v = 0;
        // After a failed take the view is empty, so the loop doesn't run and the result is 0. The
        // cast to unsigned char matters: a negative char would sign-extend and set the higher
        // bytes.
        for (std::size_t i = 0; i < b.size(); ++i)
            v |= std::uint32_t(static_cast<unsigned char>(b[i])) << (8 * i);
        return v;
    }
    // If the length itself can't be read it counts as 0, and the result is an empty view with
    // `overrun` set.
    std::string_view bytes() { return take(u32()); }
};

std::uint32_t u32Of(std::string_view four) {
    return Reader{four}.u32();
}

struct Encoded {
    std::uint8_t tag;
    std::string bytes;
};

// Numbers are stored as their bit pattern: -1 becomes ff ff ff ff, and a float comes back bit for
// bit. An unknown value gives back the tag and bytes it was read with.
Encoded encodeValue(const PrefValue& v) {
    std::string bytes;
    if (auto* i = std::get_if<std::int32_t>(&v)) {
        putU32(bytes, static_cast<std::uint32_t>(*i));
        return {intTag, bytes};
    }
    if (auto* f = std::get_if<float>(&v)) {
        putU32(bytes, std::bit_cast<std::uint32_t>(*f));
        return {floatTag, bytes};
    }
    const auto& u = std::get<UnknownPref>(v);
    return {u.tag, u.bytes};
}

std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        // A char may be negative, which would index before the digits table, so it goes through
        // unsigned char first.
        auto b = static_cast<unsigned char>(c);
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::string escapeKey(std::string_view key) {
    std::string out;
    for (char c : key) {
        auto b = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so a key that holds the text \x0a can't be mistaken
        // for one that holds a newline. Bytes from 0x80 up pass unchanged, which keeps UTF-8 keys
        // readable.
        if (b < 0x20 || b == 0x7f || c == '\\')
            out += "\\x" + hex(std::string_view(&c, 1));
        else
            out.push_back(c);
    }
    return out;
}

// The shortest text that reads back as the same float, fixed notation on a tie (100, not 1e+02), the
// same with every standard library (the browser build's picks scientific on a tie by itself).
std::string shortest(float f) {
    auto in = [f](std::chars_format format) {
        std::array<char, 64> buf{};
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), f, format);
        return std::string(buf.data(), res.ptr);
    };
    // 10000 and 1e+04 are both 5 characters, so fixed wins; 100000 is 6 against 5 for 1e+05, so
    // scientific wins. The 64-byte buffer has room for the longest fixed form of a float.
    std::string fixed = in(std::chars_format::fixed), scientific = in(std::chars_format::scientific);
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

} // namespace

namespace prefs_format {

std::string encode(const PrefMap& entries) {
    std::string block;
    // The map iterates in key order, so equal maps give equal bytes. An int under the key "vol"
    // takes 1 + 4 + 3 + 4 + 4 = 16 bytes.
    for (const auto& [key, value] : entries) {
        Encoded e = encodeValue(value);
        block.push_back(static_cast<char>(e.tag));
        putBytes(block, key);
        putBytes(block, e.bytes);
    }
    std::string out(magic);
    putU32(out, version);
    putU32(out, static_cast<std::uint32_t>(block.size()));
    putU32(out, crcOf(block));
    return out + block;
}

Decoded decode(std::string_view bytes) {
    if (bytes.empty()) return {{}, "the file is empty"};
    if (bytes.size() < headerSize) return {{}, "truncated: the file is shorter than its header"};
    if (bytes.substr(0, magic.size()) != magic) return {{}, "not a preferences file (wrong magic)"};
    Reader header{bytes.substr(magic.size(), headerSize - magic.size())};
    const std::uint32_t fileVersion = header.u32();
    const std::uint32_t blockSize = header.u32();
    const std::uint32_t crc = header.u32();
    // Checked ahead of the length and checksum, so a file of another version is reported as such
    // and not as damaged.
    if (fileVersion != version) return {{}, "unsupported format version " + std::to_string(fileVersion)};
    const std::string_view block = bytes.substr(headerSize);
    if (block.size() < blockSize)
        return {{},
                "truncated: the header announces " + std::to_string(blockSize) + " bytes of entries, " +
                    std::to_string(block.size()) + " are there"};
    if (block.size() > blockSize)
        return {{}, std::to_string(block.size() - blockSize) + " unexpected bytes after the entries"};
    if (crcOf(block) != crc) return {{}, "checksum mismatch"};

    Decoded out;
    Reader r{block};
    // Each pass consumes at least the tag byte, so the loop ends on any input.
    for (int index = 0; !r.rest.empty(); ++index) {
        const std::uint8_t tag = r.u8();
        std::string key(r.bytes());
        const std::string_view value = r.bytes();
        const std::string where = "entry " + std::to_string(index);
        // Must come before the value is looked at, since after an overrun the fields are only
        // zeros and empty views.
        if (r.overrun) return {{}, where + " runs past the end of the file"};
        // Guarantees that u32Of below gets exactly its four bytes. Values with other tags may have
        // any length.
        if ((tag == intTag || tag == floatTag) && value.size() != 4)
            return {{},
                    where + " ('" + escapeKey(key) + "') holds a number of " + std::to_string(value.size()) +
                        " bytes instead of 4"};
        PrefValue v;
        if (tag == intTag)
            v = static_cast<std::int32_t>(u32Of(value));
        else if (tag == floatTag)
            v = std::bit_cast<float>(u32Of(value));
        else
            v = UnknownPref{tag, std::string(value)};
        // emplace leaves an existing key alone and reports false, so a duplicate rejects the whole
        // file instead of silently dropping one of the two values.
        if (!out.entries.emplace(std::move(key), std::move(v)).second)
            return {{}, where + " repeats a key stored earlier"};
    }
    return out;
}

} // namespace prefs_format

std::string describePref(std::string_view key, const PrefValue& value) {
    std::string out = escapeKey(key);
    if (auto* i = std::get_if<std::int32_t>(&value)) return out + " int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return out + " float " + shortest(*f);
    const auto& u = std::get<UnknownPref>(value);
    return out + " unknown-" + std::to_string(u.tag) + " " + hex(u.bytes);
}

} // namespace engine
