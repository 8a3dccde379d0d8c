#pragma once
// Whole-file reads and crash-safe whole-file replacement.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::durable {

// The file's bytes, or nothing when it cannot be read: `error` then says why (no permission, not a
// regular file, ...), or is empty when the file does not exist. Never blocks on a FIFO.
std::optional<std::string> read(const std::filesystem::path& file, std::string& error);

// Makes `file` hold `bytes` in a way a crash at any point cannot tear: the bytes go to `temp` and
// are synced, the current file (if any) becomes `backup`, `temp` is renamed onto `file`, and the
// folder is synced so the renames themselves survive a power cut. Returns an empty string on
// success, else what went wrong.
std::string replace(const std::filesystem::path& file, const std::filesystem::path& backup,
                    const std::filesystem::path& temp, const std::string& bytes);

// Renames `file` to the first free `file.corrupt-N` and returns that name (empty on failure).
std::filesystem::path moveAside(const std::filesystem::path& file);

} // namespace engine::durable
