// Sound definitions through their reader, as an effect and as a song.
#include "engine/audio/sound_files.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::bytesOf(data, size);
    for (bool music : {false, true}) {
        std::vector<std::string> errors;
        engine::readSoundFile(text, music, music ? "music/fuzz.json" : "sfx/fuzz.json", errors);
    }
    return 0;
}
