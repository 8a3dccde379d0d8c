/*
 * Reads sound definitions into a map by name and turns each into samples when it is first needed.
 * get, synthesizeAll and the background thread all go through settle, which keeps the first
 * finished sound in the entry. getSoon instead starts a maker thread and leaves its future in the
 * entry, where settle later picks it up. One mutex covers the entries' sounds and futures, but not
 * the map or the definitions, so add joins every thread before it changes them.
 */
#include "engine/audio/sound_library.h"

#include "engine/audio/sound_files.h"
#include "engine/core/log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

int SoundLibrary::loadFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    int count = 0;
    for (const char* kind : {"sfx", "music"}) {
        const fs::path dir = folder / kind;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            // A missing folder is logged and the other kind is still read.
            log::error(dir.string() + ": no such folder of sounds");
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified; sorting makes the order of loading and of logged errors
        // repeatable.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::vector<std::string> errors;
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string name = std::string(kind) + "/" + file.stem().string();
            if (auto definition =
                    readSoundFile(text.str(), std::string_view(kind) == "music", file.string(), errors))
                std::visit([&](auto& d) { add(name, std::move(d)); }, *definition);
            for (const std::string& e : errors)
                log::error(e);
            count += errors.empty() ? 1 : 0;
        }
    }
    return count;
}

SoundLibrary::~SoundLibrary() {
    if (!background_) return; // moved from
    // The background thread looks at this flag between sounds, so the one being made is still
    // finished before the join returns.
    background_->stop = true;
    finishBackground();
}

// Without the flag set, as when add calls this, the join waits for the whole background list. A
// thread that never started or was already joined is not joinable and must be skipped.
void SoundLibrary::finishBackground() {
    if (background_->thread.joinable()) background_->thread.join();
    for (std::thread& t : background_->makers)
        t.join();
    background_->makers.clear();
}

void SoundLibrary::add(std::string name, SoundEffect effect) {
    finishBackground();
    // Replacing the whole entry also drops its old sound and future, so the next request uses the
    // new definition.
    entries_[std::move(name)] = {std::move(effect), nullptr};
}

void SoundLibrary::add(std::string name, Song song) {
    finishBackground();
    entries_[std::move(name)] = {std::move(song), nullptr};
}

std::shared_ptr<const Sound> SoundLibrary::make(const Definition& d) {
    return std::visit([](const auto& def) { return std::make_shared<const Sound>(synthesize(def)); }, d);
}

// Two threads may both find no sound and both make one; the second to take the lock again finds
// e.sound set, drops its own and returns the first.
std::shared_ptr<const Sound> SoundLibrary::settle(Entry& e, std::mutex& guard) {
    SoundSoon coming;
    {
        std::lock_guard lock(guard);
        if (e.sound) return e.sound;
        coming = e.coming;
    }
    // Waits for a maker already at work rather than making the sound twice.
    auto made = coming.valid() ? coming.get() : make(e.definition);
    std::lock_guard lock(guard);
    if (!e.sound) e.sound = std::move(made);
    return e.sound;
}

std::shared_ptr<const Sound> SoundLibrary::get(std::string_view name) {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : settle(it->second, background_->guard);
}

SoundSoon SoundLibrary::getSoon(std::string_view name) {
#ifdef __EMSCRIPTEN__
    return soundNow(get(name)); // no threads in the browser build
#else
    auto it = entries_.find(name);
    if (it == entries_.end()) return soundNow(nullptr);
    Entry& e = it->second;
    std::lock_guard lock(background_->guard);
    if (e.sound) return soundNow(e.sound);
    if (!e.coming.valid()) {
        // The thread holds no lock and nothing of the library's, so other sounds are made meanwhile.
        std::packaged_task<std::shared_ptr<const Sound>()> task([d = e.definition] { return make(d); });
        // Stored under the same lock as the check above, so two callers cannot both start a maker.
        e.coming = task.get_future().share();
        background_->makers.emplace_back(std::move(task));
    }
    return e.coming;
#endif
}

void SoundLibrary::synthesizeAll(std::string_view prefix) {
    for (auto& [name, entry] : entries_)
        if (name.starts_with(prefix)) settle(entry, background_->guard);
}

void SoundLibrary::synthesizeInBackground(std::string_view prefix) {
    finishBackground();
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: each sound is made the first time it is asked for.
    (void)prefix;
#else
    std::vector<Entry*> todo;
    // Map nodes keep their addresses, so these pointers hold while the thread runs, even if the
    // library is moved. The thread takes the Background's raw pointer for the same reason.
    for (auto& [name, entry] : entries_)
        if (name.starts_with(prefix)) todo.push_back(&entry);
    background_->thread = std::thread([b = background_.get(), todo = std::move(todo)] {
        for (Entry* e : todo) {
            if (b->stop) return;
            settle(*e, b->guard);
        }
    });
#endif
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_)
        out.push_back(name);
    return out;
}

} // namespace engine
