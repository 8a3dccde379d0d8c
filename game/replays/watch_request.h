#pragma once
// The best-times board asks the game to show a recorded run; the game takes the request between two
// frames, plays the run and comes back to the map.
#include <filesystem>
#include <optional>
#include <utility>

namespace game {

struct WatchRequest {
    inline static std::optional<std::filesystem::path> pending;
    static void Ask(std::filesystem::path _replay) { pending = std::move(_replay); }
    static std::optional<std::filesystem::path> Take() { return std::exchange(pending, std::nullopt); }
};

} // namespace game
