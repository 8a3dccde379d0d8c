// Pixel art text files through their parser, which also packs the frames into one texture.
#include "engine/core/log.h"
#include "engine/render/art_file.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::setEcho(false);
    engine::parseArt(fuzz::bytesOf(data, size), "fuzz.art.json");
    return 0;
}
