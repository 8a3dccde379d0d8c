/*
 * Builds a check that loads the whole audio folder into a temporary sound library, reports what
 * the loader logs, then looks for one file per identifier in the two name tables.
 */
#include "game/audio/sound_check.h"

#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "game/audio/sound_ids.h"

namespace game {
namespace {

// A file that exists but does not read has had its problems reported already.
template <std::size_t N>
void expectAll(const std::array<const char*, N>& names, const std::filesystem::path& folder, const char* kind,
               engine::ValidationReport& report) {
    for (std::size_t i = 1; i < N; ++i) { // None has no sound
        const auto file = folder / (std::string(names[i]) + ".json");
        // Only existence is tested.
        if (!std::filesystem::exists(file))
            report.errors.push_back(
                {"", "", file.string() + ": missing: the " + kind + " " + names[i] + " has no sound"});
    }
}

} // namespace

engine::ContentCheck soundContentCheck() {
    return [](engine::Content& content, engine::ValidationReport& report) {
        const auto audio = content.root() / "audio";
        engine::SoundLibrary library;
        {
            // The capture lives only in this block, so it covers the load and nothing after it.
            // Each captured line becomes an error, whatever its level.
            engine::LogCapture problems;
            library.loadFolder(audio);
            for (const auto& line : problems.lines())
                report.errors.push_back({"", "", line.text});
        }
        expectAll(ClipIdNames, audio / "sfx", "effect", report);
        expectAll(MusicIdNames, audio / "music", "music track", report);
    };
}

} // namespace game
