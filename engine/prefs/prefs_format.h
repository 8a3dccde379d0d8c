#pragma once
// The on-disk form of the preferences store.
//
// A small binary file, all numbers little-endian:
//
//   offset  size  field
//   0       8     magic "UMBRPREF"
//   8       4     format version (1)
//   12      4     length in bytes of the entry block that follows
//   16      4     crc32 (zlib) of the entry block
//   20      ...   entry block: entries one after another, in key order
//
// One entry:
//
//   1     type tag: 1 = 32-bit signed int, 2 = 32-bit IEEE float; other tags belong to later versions
//   4     key length, then the key's bytes (any bytes at all: keys are data, never file names)
//   4     value length, then the value's bytes (4 for ints and floats)
//
// The file must be exactly header + entry block long, so a truncated or padded file is caught as
// well as a flipped bit. Entries with a tag this version does not know are kept byte for byte and
// written back unchanged.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A value stored under a tag this version of the game does not know.
struct UnknownPref {
    std::uint8_t tag = 0;
    std::string bytes;
    friend bool operator==(const UnknownPref&, const UnknownPref&) = default;
};

using PrefValue = std::variant<std::int32_t, float, UnknownPref>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

namespace prefs_format {

inline constexpr std::uint32_t version = 1;

std::string encode(const PrefMap& entries);

struct Decoded {
    PrefMap entries;
    std::string problem; // empty when the bytes are a sound store
};
Decoded decode(std::string_view bytes);

} // namespace prefs_format

// "key type value" for listings: ints in decimal, floats in their shortest exact form, unknown
// values as their tag and hex bytes. Control bytes and backslashes in the key are escaped as \xNN so
// that every entry stays on one line.
std::string describePref(std::string_view key, const PrefValue& value);

} // namespace engine
