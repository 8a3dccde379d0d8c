#pragma once
// Every sound of the game by name ("sfx/MaleJump", "music/Sigilo1"), made from its definition the
// first time it is asked for (or all at once with synthesizeAll).
#include "engine/audio/effect.h"
#include "engine/audio/song.h"
#include "engine/audio/sound.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SoundLibrary {
  public:
    // Reads <folder>/sfx/*.json as effects and <folder>/music/*.json as songs, named by their folder and
    // file stem. Broken files are logged ("file: field: what is wrong") and left out. Returns how many
    // definitions were read.
    int loadFolder(const std::filesystem::path& folder);

    void add(std::string name, SoundEffect effect);
    void add(std::string name, Song song);

    bool has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // Null when there is no sound of that name.
    std::shared_ptr<const Sound> get(std::string_view name);
    // Makes now every sound whose name starts with `prefix` that is not made yet.
    void synthesizeAll(std::string_view prefix = "");
    std::vector<std::string> names() const;

  private:
    struct Entry {
        std::variant<SoundEffect, Song> definition;
        std::shared_ptr<const Sound> sound;
    };
    static void make(Entry& e);

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace engine
