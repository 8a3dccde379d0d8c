/*
 * Turns identifiers into names by table lookup; the range test comes first, so ClipId 44, one past
 * the end, gives "44" instead of reading outside the table.
 */
#include "game/audio/sound_ids.h"

namespace game {
namespace {

template <std::size_t N> std::string nameIn(const std::array<const char*, N>& names, std::int32_t value) {
    if (value < 0 || value >= std::int32_t(N)) return std::to_string(value);
    return names[std::size_t(value)];
}

} // namespace

std::string NameOf(ClipId _clipId) {
    return nameIn(ClipIdNames, static_cast<std::int32_t>(_clipId));
}
std::string NameOf(MusicId _musicId) {
    return nameIn(MusicIdNames, static_cast<std::int32_t>(_musicId));
}

} // namespace game
