// The save file's bytes through the store's decoder. A store that decodes must encode back to the
// same bytes' meaning, and every entry must describe itself on one line.
#include "engine/prefs/prefs_format.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = engine::prefs_format::decode(fuzz::bytesOf(data, size));
    if (!decoded.problem.empty()) return 0;
    const auto again = engine::prefs_format::decode(engine::prefs_format::encode(decoded.entries));
    if (!again.problem.empty() || again.entries != decoded.entries) __builtin_trap();
    for (const auto& [key, value] : decoded.entries)
        if (engine::describePref(key, value).find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
