/*
 * Keeps each level's progress and clear times in the device store, under keys built from the level
 * name. Ordinary times fill numbered slots, fastest first, while assisted times have one key of
 * their own so that they never enter that list. SaveClear is the path for a finished level and
 * SaveTimesToBeat fills the lists with preset times; both go through SaveLevelTime. Related
 * changes are grouped with inOneWrite.
 */
#include "game/persistence/save_load_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/global_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {
namespace {

using G = GlobalValues;
// Suffixes to the level name: the first holds the fastest assisted time, the second exists only
// while the latest clear was assisted.
constexpr const char* assisted_key = "_assistedTime";
constexpr const char* assistedLast_key = "_lastTimeAssisted";

// The running engine's device store; without one nothing is saved and every read gives its default.
engine::Prefs* store() {
    engine::Prefs* prefs =
        engine::Engine::exists() ? engine::Engine::current().system<engine::Prefs>() : nullptr;
    if (!prefs) engine::log::error("Saved progress is unavailable: the engine has no device store");
    return prefs;
}

int getInt(const std::string& key, int fallback) {
    engine::Prefs* s = store();
    return s ? s->getInt(key, fallback) : fallback;
}

void setInt(const std::string& key, int value) {
    if (engine::Prefs* s = store()) s->setInt(key, value);
}

// Runs `change` on the store as one write of the file, so a kill leaves all of it or none of it.
template <class Change> void inOneWrite(Change change) {
    if (engine::Prefs* s = store()) {
        // The transaction lasts until the end of this block, so it covers everything `change`
        // does. SaveClear and SaveTimesToBeat call SaveLevelTime inside their own write, so
        // transactions must be able to nest.
        engine::Prefs::Transaction write(*s);
        change(*s);
    }
}

// The shortest text that reads back as the same single-precision number: 95.5, 10, 0.1.
std::string text(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // A failed conversion gives an empty string.
    return std::string(buf, ec == std::errc() ? end : buf);
}

} // namespace

// Zero is accepted; negative numbers, infinities and NaN are not.
bool SaveLoadManager::IsClearTime(float _seconds) {
    return std::isfinite(_seconds) && _seconds >= 0;
}

std::string SaveLoadManager::TimeKey(const std::string& _levelName, int _index) {
    return _levelName + G::time_key + "[" + std::to_string(_index) + "]";
}

bool SaveLoadManager::ItsTheFirstPlaythrough() {
    engine::Prefs* s = store();
    // True without a store as well. SaveTimesToBeat sets the key that ends the first playthrough.
    return !s || !s->hasKey(G::playedBefore_key) || s->getInt(G::playedBefore_key) <= 0;
}

int SaveLoadManager::GetVisitedLevel(const std::string& _levelName) {
    // The bare level name is itself the key of the visited flag, which SetVisitedRoomsForLevel
    // sets.
    return getInt(_levelName, 0);
}

void SaveLoadManager::SetLevelCleared(const std::string& _levelName) {
    setInt(_levelName + G::cleared_key, 1);
}

bool SaveLoadManager::LevelWasAlreadyCleared(const std::string& _levelName) {
    return getInt(_levelName + G::cleared_key, 0) > 0;
}

void SaveLoadManager::SetVisitedRoomsForLevel(const std::string& _levelName, int _visitedRooms) {
    inOneWrite([&](engine::Prefs& s) {
        s.setInt(_levelName, 1);
        s.setInt(_levelName + G::rooms_key, _visitedRooms);
    });
}

int SaveLoadManager::GetVisitedRoomsForLevel(const std::string& _levelName) {
    return getInt(_levelName + G::rooms_key, 0);
}

// Missing and non-finite slots are left out, so the result can be shorter than the slot count and
// element i need not come from slot i.
std::vector<float> SaveLoadManager::GetLevelTimes(const std::string& _levelName) {
    std::vector<float> times;
    if (engine::Prefs* s = store())
        for (int i = 0; i < maxTimesToSavePerLevel; ++i) {
            const std::string key = TimeKey(_levelName, i);
            if (!s->hasKey(key)) continue;
            const float time = s->getFloat(key);
            if (std::isfinite(time))
                times.push_back(time);
            else
                engine::log::error("Saved time " + key + " is " + text(time) + ", not a time; skipped");
        }
    if (times.empty()) engine::log::message("No previous times loaded");
    PrintTimes(_levelName, times);
    return times;
}

void SaveLoadManager::SaveLevelTime(const std::string& _levelName, float _newClearTime) {
    // NaN has no place in an ordering, so it must be kept out before std::sort runs; GetLevelTimes
    // does the same for stored values.
    if (!IsClearTime(_newClearTime)) {
        engine::log::error(_levelName + ": " + text(_newClearTime) + " is not a clear time; nothing saved");
        return;
    }
    std::vector<float> times = GetLevelTimes(_levelName);
    times.push_back(_newClearTime);
    std::sort(times.begin(), times.end());
    // With room for three, 10, 12 and 15 plus a new 11 become 10, 11 and 12.
    if (times.size() > maxTimesToSavePerLevel) times.resize(maxTimesToSavePerLevel);
    inOneWrite([&](engine::Prefs& s) {
        for (int i = 0; i < maxTimesToSavePerLevel; ++i)
            if (i < static_cast<int>(times.size()))
                s.setFloat(TimeKey(_levelName, i), times[i]);
            else
                s.deleteKey(TimeKey(_levelName, i)); // a value that was skipped as no time
        // Stored even when the new time was too slow to keep a slot.
        s.setFloat(_levelName + G::lastTime_key, _newClearTime);
    });
    PrintTimes(_levelName + " new", times);
}

bool SaveLoadManager::SaveClear(const std::string& _levelName, float _clearTime, bool _assisted) {
    engine::Prefs* store_ = store();
    const std::string fastestKey = TimeKey(_levelName, 0);
    // Worked out before the write, which may put this very time in slot 0. An equal time is no
    // record: against a stored 95.5, 95.5 gives false and 95.4 gives true. The negated comparison
    // lets any valid time beat a stored NaN.
    const bool best =
        IsClearTime(_clearTime) && !_assisted &&
        (!store_ || !store_->hasKey(fastestKey) || !(store_->getFloat(fastestKey) <= _clearTime));
    inOneWrite([&](engine::Prefs& s) {
        SetLevelCleared(_levelName);
        if (_assisted)
            s.setInt(_levelName + assistedLast_key, 1);
        else
            s.deleteKey(_levelName + assistedLast_key);
        // An invalid time takes this path even when assisted, so that SaveLevelTime logs it and
        // stores no time; the cleared flag and the assisted mark are still written.
        if (!_assisted || !IsClearTime(_clearTime)) {
            SaveLevelTime(_levelName, _clearTime);
            return;
        }
        s.setFloat(_levelName + G::lastTime_key, _clearTime);
        const float fastest = GetAssistedTime(_levelName);
        // GetAssistedTime gives -1 for "none yet", hence the test for a negative value before
        // comparing.
        if (fastest < 0 || _clearTime < fastest) s.setFloat(_levelName + assisted_key, _clearTime);
    });
    return best;
}

float SaveLoadManager::GetAssistedTime(const std::string& _levelName) {
    engine::Prefs* s = store();
    const float t = s ? s->getFloat(_levelName + assisted_key, -1) : -1;
    return IsClearTime(t) ? t : -1;
}

bool SaveLoadManager::LastTimeWasAssisted(const std::string& _levelName) {
    return getInt(_levelName + assistedLast_key, 0) > 0;
}

float SaveLoadManager::GetLastLevelTime(const std::string& _levelName) {
    engine::Prefs* s = store();
    return s ? s->getFloat(_levelName + G::lastTime_key, -1) : -1;
}

// Only the numbered slots go; the last time, the assisted time and the cleared flag stay.
void SaveLoadManager::DeleteTimesForLevel(const std::string& _levelName) {
    inOneWrite([&](engine::Prefs& s) {
        for (int i = 0; i < maxTimesToSavePerLevel; ++i)
            s.deleteKey(TimeKey(_levelName, i));
    });
}

void SaveLoadManager::SaveTimesToBeat(const std::vector<Level>& levels) {
    engine::log::message("Saving times to beat");
    inOneWrite([&](engine::Prefs& s) {
        for (const Level& level : levels) {
            // A level cleared before the first visit of the map keeps the player's own last time.
            const std::string lastKey = level.sceneName + G::lastTime_key;
            // Read before the loop because each SaveLevelTime call replaces the last time. With a
            // last time of 80 and presets 95 and 100, the key holds 100 after the loop and is then
            // put back to 80.
            const bool clearedBefore = s.hasKey(lastKey);
            const float lastTime = s.getFloat(lastKey, -1);
            for (float time : level.timesToBeat)
                SaveLevelTime(level.sceneName, time);
            if (clearedBefore) s.setFloat(lastKey, lastTime);
        }
        // Written together with the presets, so an interrupted save cannot mark the game as played
        // without them.
        s.setInt(G::playedBefore_key, 1);
    });
}

void SaveLoadManager::ClearSaveData(const std::string& _clearPassword, const std::string& _passwordSetting) {
    if (_clearPassword != _passwordSetting) {
        engine::log::message("Wrong password. Did you really mean to clear the save data?");
        return;
    }
    engine::Prefs* s = store();
    if (!s) return;
    // Empties the whole store, which also holds the assist options, not just the level keys.
    s->deleteAll();
    engine::log::message("Save data cleared");
}

void SaveLoadManager::PrintTimes(const std::string& _levelName, const std::vector<float>& times) {
    std::string line = _levelName + " times: ";
    for (std::size_t i = 0; i < times.size(); ++i)
        line += (i ? ", " : "") + text(times[i]);
    if (times.empty()) line += " <empty>";
    engine::log::message(line);
}

} // namespace game
