#pragma once
// The only code that reads or writes the saved progress: per level (keyed by its scene name L) whether it
// was visited, how many rooms were reached, whether it was cleared, its three best clear times and its
// last one; for the whole game, whether the first-run seeding of best times was done.
//
//   L                  int 1       visited
//   L_rooms            int         rooms reached (highest room index entered + 1)
//   L_cleared          int 1       cleared at least once
//   L_time[0..2]       float       best clear times in seconds, fastest first
//   L_lastTime         float       the latest time saved (-1 when none)
//   playedBefore       int 1       the best times were seeded
//   L_assistedTime     float       the fastest clear made with an assist on; never among the best times
//   L_lastTimeAssisted int 1       the last time was made with an assist on
//
// Nothing is kept in memory: every call goes to the device store of the running engine. Each call that
// changes several entries changes them in one write of the store.
#include "game/levels/level.h"

#include <string>
#include <vector>

namespace game {

class SaveLoadManager {
  public:
    SaveLoadManager() = delete;

    static constexpr int maxTimesToSavePerLevel = 3;
    // What the clear password setting holds unless a component's data says otherwise. Never logged or shown.
    static constexpr const char* defaultClearPassword = "r7qwz3";

    static bool ItsTheFirstPlaythrough();
    static int GetVisitedLevel(const std::string& _levelName);
    static void SetLevelCleared(const std::string& _levelName);
    static bool LevelWasAlreadyCleared(const std::string& _levelName);
    // Marks the level visited and stores the count as given: callers only ever raise it.
    static void SetVisitedRoomsForLevel(const std::string& _levelName, int _visitedRooms);
    static int GetVisitedRoomsForLevel(const std::string& _levelName);
    // Inserts the time among the best ones (keeping the fastest three) and records it as the last time;
    // a time that is not a clear time (IsClearTime) is reported and nothing is saved.
    static void SaveLevelTime(const std::string& _levelName, float _newClearTime);
    // A clear of the level: marks it cleared and saves its time (SaveLevelTime). An assisted time only
    // becomes the last time (marked as assisted) and, when faster, the assisted time: it never takes the
    // place of a best time. True when the time is a new fastest best time.
    static bool SaveClear(const std::string& _levelName, float _clearTime, bool _assisted = false);
    // The fastest assisted clear, or a negative number when there is none.
    static float GetAssistedTime(const std::string& _levelName);
    static bool LastTimeWasAssisted(const std::string& _levelName);
    // The stored best times, fastest first; logs them. A stored value that is not finite is reported and
    // left out.
    static std::vector<float> GetLevelTimes(const std::string& _levelName);
    static float GetLastLevelTime(const std::string& _levelName);
    // Forgets the best times only; the last time, the cleared flag and the progress stay.
    static void DeleteTimesForLevel(const std::string& _levelName);
    // The first-run seeding: every level's times to beat become its best times.
    static void SaveTimesToBeat(const std::vector<Level>& levels);
    // Deletes every saved entry when the typed password is the setting (exact match).
    static void ClearSaveData(const std::string& _clearPassword, const std::string& _passwordSetting);

    // A finite number of seconds, 0 or more.
    static bool IsClearTime(float _seconds);
    // "L_time[i]".
    static std::string TimeKey(const std::string& _levelName, int _index);

  private:
    static void PrintTimes(const std::string& _levelName, const std::vector<float>& times);
};

} // namespace game
