/*
 * Keeps the entries in a map in memory and writes the whole map out after a change. Opening
 * decodes the main file, and turns to the backup only when that one is missing or damaged. Edits
 * go through changed(), which saves at once or, inside a transaction, sets unsaved_ for the
 * outermost commit(). saving_ guards each step that would alter the disk, and an unreadable file
 * or hold() turns it off.
 */
#include "engine/prefs/prefs.h"

#include "engine/core/log.h"
#include "engine/prefs/durable_file.h"

#include <SDL.h>

namespace engine {

Prefs::Prefs(std::filesystem::path folder, Access access)
    : file_(folder / "prefs"), backup_(folder / "prefs.bak"), temp_(folder / "prefs.tmp"),
      saving_(access == Access::ReadWrite) {
    if (access == Access::Memory) return;
    std::error_code ec;
    if (saving_ && !folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) log::error("Preferences folder " + folder.string() + " cannot be created: " + ec.message());
    load();
}

std::filesystem::path Prefs::defaultFolder() {
    char* path = SDL_GetPrefPath("umbral", "umbral");
    if (!path) {
        log::error(std::string("No per-user preference folder: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path out(path);
    // SDL allocated the string, so it is freed with SDL_free, after the path has copied it.
    SDL_free(path);
    return out;
}

void Prefs::load() {
    const Loaded main = loadFrom(file_);
    if (main == Loaded::Fine || main == Loaded::Unreadable) return;
    if (loadFrom(backup_) != Loaded::Fine) return;
    if (!saving_) {
        log::message("Preferences read from the last good copy " + backup_.string());
        return;
    }
    log::message("Preferences restored from the last good copy " + backup_.string());
    save(); // the main file is whole again; the backup stays as it is
}

// entries_ is replaced only when decoding succeeds, so a failed main file leaves nothing half
// loaded before the backup is tried.
Prefs::Loaded Prefs::loadFrom(const std::filesystem::path& file) {
    std::string problem;
    auto bytes = durable::read(file, problem);
    if (!bytes && problem.empty()) return Loaded::Missing;
    if (!bytes) {
        // Not damage: the bytes may be fine, so neither this copy nor the other one is replaced.
        saving_ = false;
        couldRead_ = false;
        log::error("Preferences file " + file.string() + " cannot be read (" + problem +
                   "); nothing will be saved and no file is touched");
        return Loaded::Unreadable;
    }
    auto decoded = prefs_format::decode(*bytes);
    if (decoded.problem.empty()) {
        entries_ = std::move(decoded.entries);
        return Loaded::Fine;
    }
    if (!saving_) {
        log::error("Preferences file " + file.string() + " is damaged (" + decoded.problem + ")");
        return Loaded::Damaged;
    }
    // Moving a damaged main file away also protects the backup: the next save would otherwise
    // rename the damaged bytes over it.
    const auto aside = durable::moveAside(file);
    log::error("Preferences file " + file.string() + " is damaged (" + decoded.problem + "); " +
               (aside.empty() ? "it could not be moved aside" : "kept as " + aside.string()));
    return Loaded::Damaged;
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

bool Prefs::hasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void Prefs::set(std::string_view key, PrefValue value) {
    auto it = entries_.find(key);
    // The comparison covers the type as well as the value, so int 1 over float 1 is a change and
    // is written.
    if (it != entries_.end() && it->second == value) return; // already on disk
    if (it == entries_.end())
        entries_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    changed();
}

void Prefs::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    changed();
}

void Prefs::deleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    changed();
}

void Prefs::hold() {
    // A second hold() keeps the first snapshot, so release() returns to the state before the
    // outermost one.
    if (held_) return;
    held_.emplace(entries_, saving_);
    saving_ = false;
}

void Prefs::release() {
    if (!held_) return;
    entries_ = std::move(held_->first);
    saving_ = held_->second;
    held_.reset();
}

void Prefs::begin() {
    ++openTransactions_;
}

void Prefs::commit() {
    // A commit() without a begin() does nothing, and the count never drops below zero. After two
    // begins the first commit takes it from 2 to 1 and returns; the second reaches 0 and may save.
    if (openTransactions_ == 0 || --openTransactions_ > 0) return;
    if (unsaved_) save();
}

void Prefs::changed() {
    if (openTransactions_ > 0)
        unsaved_ = true;
    else
        save();
}

void Prefs::save() {
    unsaved_ = false;
    if (!saving_) return;
    ++writes_;
    // A failure is only logged and the entries stay in memory. As the whole map is encoded each
    // time, the next save includes what this one could not store.
    const std::string problem = durable::replace(file_, backup_, temp_, prefs_format::encode(entries_));
    if (!problem.empty()) log::error("Preferences not saved: " + problem);
}

} // namespace engine
