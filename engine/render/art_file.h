#pragma once
// Pixel art kept as readable text: a palette of one-character keys and rows of those characters.
// One file holds one or more frames, packed side by side into one texture at load. The format is
// described in content/art/README.md.
#include "engine/render/sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ArtSheet {
    std::shared_ptr<Texture> texture;
    std::vector<Sprite> frames; // in file order; each named after its frame
};

// Parses the text of an art file. `source` names the file in error messages. On bad data logs
// "source: field: what is wrong" and returns nothing.
std::optional<ArtSheet> parseArt(const std::string& text, const std::string& source);
std::optional<ArtSheet> loadArtFile(const std::string& path);

// The same without the log, so that files can be read on several threads: the sheet, or else the
// line that says what is wrong.
struct ArtRead {
    std::optional<ArtSheet> sheet;
    std::string problem;
};
ArtRead readArtText(const std::string& text, const std::string& source);
ArtRead readArtFile(const std::string& path);

} // namespace engine
