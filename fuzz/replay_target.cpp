// Replay files through their reader: the bytes as they are, and the bytes as a replay body under a
// matching crc32 (which a mutation of the body alone would never keep), and a replay read whole gets
// its frame deltas, splits and input script asked for.
#include "engine/input/input_script.h"
#include "fuzz/scratch_folder.h"
#include "game/replays/replay_file.h"

#include <cstdio>
#include <string>
#include <zlib.h>

namespace {

void use(const game::LoadedReplay& loaded) {
    if (!loaded.replay) return;
    const game::Replay& r = *loaded.replay;
    for (long f = 0; f < 4; ++f)
        (void)r.delta(r.frames - f);
    for (const game::Split& s : r.splits)
        (void)r.splitFor(s.room);
    (void)engine::InputScript::parse(r.input, "fuzz.replay: input");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    use(game::DecodeReplay(bytes, "fuzz.replay", ""));
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08lx",
                  crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    use(game::DecodeReplay("umbral-replay 1 crc32 " + std::string(sum) + "\n" + bytes + "\n", "fuzz.replay",
                           ""));
    return 0;
}
