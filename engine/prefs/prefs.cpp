#include "engine/prefs/prefs.h"

#include "engine/core/log.h"
#include "engine/prefs/durable_file.h"

#include <SDL.h>

namespace engine {

Prefs::Prefs(std::filesystem::path folder)
    : file_(folder / "prefs"), backup_(folder / "prefs.bak"), temp_(folder / "prefs.tmp") {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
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
    SDL_free(path);
    return out;
}

void Prefs::load() {
    if (loadFrom(file_)) return;
    if (!loadFrom(backup_)) return;
    log::message("Preferences restored from the last good copy " + backup_.string());
    save(); // the main file is whole again; the backup stays as it is
}

bool Prefs::loadFrom(const std::filesystem::path& file) {
    std::string problem;
    auto bytes = durable::read(file, problem);
    if (!bytes && problem.empty()) return false; // not there: nothing to report
    if (bytes) {
        auto decoded = prefs_format::decode(*bytes);
        if (decoded.problem.empty()) {
            entries_ = std::move(decoded.entries);
            return true;
        }
        problem = decoded.problem;
    }
    const auto aside = durable::moveAside(file);
    log::error("Preferences file " + file.string() + " is damaged (" + problem + "); " +
               (aside.empty() ? "it could not be moved aside" : "kept as " + aside.string()));
    return false;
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
    if (it != entries_.end() && it->second == value) return; // already on disk
    if (it == entries_.end())
        entries_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    save();
}

void Prefs::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    save();
}

void Prefs::deleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    save();
}

void Prefs::save() {
    const std::string problem = durable::replace(file_, backup_, temp_, prefs_format::encode(entries_));
    if (!problem.empty()) log::error("Preferences not saved: " + problem);
}

} // namespace engine
