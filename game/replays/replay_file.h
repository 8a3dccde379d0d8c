#pragma once
// Replays on disk (the format is in replay.h) and the save folder's replays of each level:
//   replays/L.last.replay   the latest run of level L, whatever its end
//   replays/L.best.replay   the run that set L's best time
// Both are written the crash-safe way of the device store (durable_file.h), the copy they replace kept
// as .bak: a reader finding the file missing or damaged takes that copy.
#include "game/replays/replay.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

std::string EncodeReplay(const Replay& _replay);

struct LoadedReplay {
    std::optional<Replay> replay;
    std::string problem; // "FILE: what is wrong" when there is no replay
};
// Refuses a damaged file, one of another format version and, when `_content` is not empty, one recorded
// with other content (its ContentHash).
LoadedReplay DecodeReplay(const std::string& _bytes, const std::string& _fileName,
                          const std::string& _content);
LoadedReplay LoadReplay(const std::filesystem::path& _file, const std::string& _content);
// Like LoadReplay, falling back to the copy kept by the last write when the file is missing or damaged.
LoadedReplay LoadKeptReplay(const std::filesystem::path& _file, const std::string& _content);
// Empty on success, else what went wrong.
std::string WriteReplay(const std::filesystem::path& _file, const Replay& _replay);

std::filesystem::path LastReplayFile(const std::filesystem::path& _saveFolder, const std::string& _scene);
std::filesystem::path BestReplayFile(const std::filesystem::path& _saveFolder, const std::string& _scene);

// A digest of every file of the content folder but its replays/ (scripts that change no play): two
// games with the same digest play a recorded input the same way.
std::string ContentHash(const std::filesystem::path& _contentFolder);

} // namespace game
