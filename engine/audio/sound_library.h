#pragma once
// Every sound of the game by name ("sfx/MaleJump", "music/Sigilo1"), made from its definition the
// first time it is asked for (or all at once with synthesizeAll).
#include "engine/audio/effect.h"
#include "engine/audio/song.h"
#include "engine/audio/sound.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

class SoundLibrary {
  public:
    SoundLibrary() = default;
    ~SoundLibrary();
    SoundLibrary(SoundLibrary&&) = default; // the background work moves along: it holds no `this`
    SoundLibrary& operator=(SoundLibrary&&) = delete;

    // Reads <folder>/sfx/*.json as effects and <folder>/music/*.json as songs, named by their folder and
    // file stem. Broken files are logged ("file: field: what is wrong") and left out. Returns how many
    // definitions were read.
    int loadFolder(const std::filesystem::path& folder);

    void add(std::string name, SoundEffect effect);
    void add(std::string name, Song song);

    bool has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // Null when there is no sound of that name.
    std::shared_ptr<const Sound> get(std::string_view name);
    // The same without waiting: a sound not made yet is made on a thread of its own (a song takes longer
    // than a frame) and arrives through the result. Asked again, it is the same sound.
    SoundSoon getSoon(std::string_view name);
    // Makes now every sound whose name starts with `prefix` that is not made yet.
    void synthesizeAll(std::string_view prefix = "");
    // The same on a thread of its own, so the game shows its first frame without waiting; asking for a
    // sound it has not reached yet makes that one at once. The sounds are the same either way.
    void synthesizeInBackground(std::string_view prefix = "");
    std::vector<std::string> names() const;

  private:
    using Definition = std::variant<SoundEffect, Song>;
    struct Entry {
        Definition definition;
        std::shared_ptr<const Sound> sound;
        SoundSoon coming; // being made by getSoon's thread
    };
    static std::shared_ptr<const Sound> make(const Definition& d);
    // Makes the entry's sound unless it is made, outside the lock, so that nobody waits on another's
    // sound; the first one made is the one kept.
    static std::shared_ptr<const Sound> settle(Entry& e, std::mutex& guard);
    void finishBackground(); // before the definitions change, and on the way out

    struct Background {
        std::mutex guard; // over the entries' sounds, which the background thread fills in too
        std::thread thread;
        std::atomic<bool> stop = false;
        std::vector<std::thread> makers; // getSoon's, each with its own copy of what it makes
    };

    std::map<std::string, Entry, std::less<>> entries_;
    std::unique_ptr<Background> background_ = std::make_unique<Background>();
};

} // namespace engine
