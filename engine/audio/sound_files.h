#pragma once
// Sound definitions as the content folder writes them (formats in docs/sound-files.md). Problems are
// appended to `errors` as "file: field: what is wrong"; a definition with problems is not returned.
#include "engine/audio/effect.h"
#include "engine/audio/song.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

std::optional<SoundEffect> readEffect(const nlohmann::json& j, std::string_view file,
                                      std::vector<std::string>& errors);
std::optional<Song> readSong(const nlohmann::json& j, std::string_view file,
                             std::vector<std::string>& errors);

// A whole definition file's text: a song when `music`, else an effect.
using SoundDefinition = std::variant<SoundEffect, Song>;
std::optional<SoundDefinition> readSoundFile(std::string_view text, bool music, std::string_view file,
                                             std::vector<std::string>& errors);

} // namespace engine
