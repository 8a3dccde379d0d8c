/*
 * Runs the debug room search over two small levels and compares the log lines it writes, since the
 * search reports its results nowhere else that is checked here. Each case sets its criteria on
 * freshly built data, so nothing carries over from one case to the next. Both the wording and the
 * order of the lines count.
 */
#include "engine/core/log.h"
#include "game/levels/level_data.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

std::shared_ptr<Room> room(RoomType type, TimeOfDay time) {
    auto r = std::make_shared<Room>();
    r->roomType = type;
    r->timeOfDay = time;
    return r;
}

// The expected indices rest on this order: in "tutorial" room 0 is a platformer by day, 1 stealth
// by night and 2 stealth by day; in "nivel1" room 0 is defense by night.
LevelData twoLevels() {
    LevelData data;
    data.levels.resize(2);
    data.levels[0].sceneName = "tutorial";
    data.levels[0].UpdateRooms({room(RoomType::Platformer, TimeOfDay::Day),
                                room(RoomType::Stealth, TimeOfDay::Night),
                                room(RoomType::Stealth, TimeOfDay::Day)});
    data.levels[1].sceneName = "nivel1";
    data.levels[1].UpdateRooms({room(RoomType::Defense, TimeOfDay::Night)});
    return data;
}

// The capture lasts for this one search, so every case sees its own lines and no others.
std::vector<std::string> searchLines(const LevelData& data) {
    engine::LogCapture log;
    data.Debug_SearchRooms();
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        out.push_back(l.text);
    return out;
}

} // namespace

TEST(LevelData, SearchingRooms) {
    struct Case {
        const char* what;
        std::function<void(LevelData&)> set;
        std::vector<std::string> lines;
    };
    // With no criterion set, the search finds nothing rather than every room.
    const std::vector<Case> cases = {
        {"no criterion", [](LevelData&) {}, {"No rooms found under those criteria"}},
        {"by type",
         [](LevelData& d) {
             d.searchByRoomType = true;
             d.roomTypeToSearch = RoomType::Stealth;
         },
         {"Stealth room found: tutorial, room index 1", "Stealth room found: tutorial, room index 2"}},
        {"by type and time: a type match outside the time is still listed by its type",
         [](LevelData& d) {
             d.searchByRoomType = true;
             d.roomTypeToSearch = RoomType::Stealth;
             // The two criteria widen the search instead of narrowing it. Room 1 fits both and
             // gets both labels, room 2 fits by type alone, and the room in "nivel1" by time
             // alone.
             d.searchByTimeOfDay = true;
             d.timeOfDayToSearch = TimeOfDay::Night;
         },
         {"Night, Stealth room found: tutorial, room index 1", "Stealth room found: tutorial, room index 2",
          "Night room found: nivel1, room index 0"}},
        {"by time in one level",
         [](LevelData& d) {
             d.searchByTimeOfDay = true;
             d.timeOfDayToSearch = TimeOfDay::Night;
             d.searchInLevelIndex = true;
             // "tutorial" has a night room too, at index 1, but it lies outside the chosen level
             // and must not be listed.
             d.levelIndexToSearch = 1;
         },
         {"Night room found: nivel1, room index 0"}},
        {"nothing of that type",
         [](LevelData& d) {
             d.searchByRoomType = true;
             d.roomTypeToSearch = RoomType::Cutscene;
         },
         {"No rooms found under those criteria"}},
        {"a level index past the end",
         [](LevelData& d) {
             d.searchInLevelIndex = true;
             // With two levels the valid indices are 0 and 1, so 2 is the first one past the end.
             // It gives its own message instead of the usual one for no results.
             d.levelIndexToSearch = 2;
         },
         {"levelIndexToSearch 2 is not the index of a level (there are 2)"}},
    };
    for (const auto& c : cases) {
        LevelData data = twoLevels();
        c.set(data);
        EXPECT_EQ(searchLines(data), c.lines) << c.what;
    }
}
