/*
 * Checks how a level's flat list of rooms is split into named groups, how scenes are registered
 * and found in the level data, and how a room switches its enemies on and off. The grouping tests
 * build rooms from a list of flags, let the level group them and compare a short summary of names
 * and index ranges. Rooms are held by shared pointers, so a level and its groups refer to the same
 * records. After a room's flag changes, the groups have to be rebuilt before they reflect it.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/levels/level_data.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Makes one room for each flag; a true flag marks the room that closes its group.
RoomList roomsClosing(const std::vector<bool>& lastInGroup) {
    RoomList rooms;
    for (bool last : lastInGroup) {
        auto r = std::make_shared<Room>();
        r->lastRoomInGroup = last;
        rooms.push_back(r);
    }
    return rooms;
}

struct GroupSummary {
    std::string name;
    int first, last;
    // Lets whole lists of summaries be compared with one ==.
    bool operator==(const GroupSummary&) const = default;
};

// Reduces each group to its name and its first and last room index, which count within the level,
// not within the group.
std::vector<GroupSummary> summary(const Level& level) {
    std::vector<GroupSummary> out;
    for (const auto& g : level.roomGroups)
        out.push_back({g.name, g.GetFirstRoomIndex(), g.GetLastRoomIndex()});
    return out;
}

} // namespace

TEST(RoomGroups, TheGroupingRule) {
    struct Case {
        std::vector<bool> lastInGroup;
        std::vector<GroupSummary> groups;
    };
    std::vector<bool> everyRoom(28, true);
    std::vector<GroupSummary> oneEach;
    // The letters run out after 26 groups: index 25 is "Group Z", while 26 and 27 both get a space
    // in place of the letter.
    for (int i = 0; i < 28; ++i)
        oneEach.push_back({std::string("Group ") + (i < 26 ? char('A' + i) : ' '), i, i});
    // A flagged room is the last of its group, and rooms left over at the end form one more. With
    // flags false, true, false the groups are 0 to 1 and 2 to 2. A flag on the very last room
    // opens no empty group after it, and no rooms give no groups.
    const std::vector<Case> cases = {
        {{false, false, false}, {{"Group A", 0, 2}}},
        {{false, true, false, false, true}, {{"Group A", 0, 1}, {"Group B", 2, 4}}},
        {{false, true, false}, {{"Group A", 0, 1}, {"Group B", 2, 2}}},
        {{}, {}},
        {everyRoom, oneEach},
    };
    for (const auto& c : cases) {
        Level level;
        level.UpdateRooms(roomsClosing(c.lastInGroup));
        EXPECT_EQ(summary(level), c.groups) << c.lastInGroup.size() << " rooms";
    }
}

TEST(RoomGroups, GroupsShareTheLevelsRoomRecords) {
    Level level;
    RoomList rooms = roomsClosing({false, true, false});
    level.UpdateRooms(rooms);
    ASSERT_EQ(level.roomGroups.size(), 2u);
    // Comparing lists of shared pointers compares addresses, so this proves that the records are
    // the same and not equal copies.
    EXPECT_EQ(level.rooms, rooms);
    EXPECT_EQ(level.roomGroups[0].rooms, (RoomList{rooms[0], rooms[1]}));
    EXPECT_EQ(level.roomGroups[1].rooms, (RoomList{rooms[2]}));

    rooms[0]->lastRoomInGroup = true; // the records are shared, so regrouping sees the change
    // The flags are now true, true, false, so each of the three rooms ends up in a group of its
    // own.
    level.UpdateRoomGroups();
    EXPECT_EQ(summary(level),
              (std::vector<GroupSummary>{{"Group A", 0, 0}, {"Group B", 1, 1}, {"Group C", 2, 2}}));
}

TEST(LevelData, RegisteringAKnownSceneReplacesItsRoomsQuietly) {
    LevelData data;
    // This reference is used just until the level is filled in. Registering another level can grow
    // the vector and move its elements, so later checks go through data.levels.
    Level& known = data.levels.emplace_back();
    known.sceneName = "nivel1";
    known.levelTitle = "The Quarry";
    known.description = "Dust\nand stone";
    known.timesToBeat = {300, 240};
    known.UpdateRooms(roomsClosing({false}));

    engine::LogCapture log;
    const RoomList fresh = roomsClosing({true, false});
    data.RegisterLevel("nivel1", fresh);
    // The new level registered further down does log a line, so silence here shows that the scene
    // was recognised.
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(data.levels.size(), 1u);
    EXPECT_EQ(data.levels[0].rooms, fresh);
    EXPECT_EQ(summary(data.levels[0]), (std::vector<GroupSummary>{{"Group A", 0, 0}, {"Group B", 1, 1}}));
    // Only the rooms and their groups are replaced; title, description and times survive.
    EXPECT_EQ(data.levels[0].levelTitle, "The Quarry");
    EXPECT_EQ(data.levels[0].description, "Dust\nand stone");
    EXPECT_EQ(data.levels[0].timesToBeat, (std::vector<float>{300, 240}));

    data.RegisterLevel("nivel2", roomsClosing({false, false}));
    ASSERT_EQ(data.levels.size(), 2u);
    EXPECT_EQ(data.levels[1].sceneName, "nivel2");
    EXPECT_TRUE(data.levels[1].levelTitle.empty() && data.levels[1].timesToBeat.empty());
    EXPECT_EQ(summary(data.levels[1]), (std::vector<GroupSummary>{{"Group A", 0, 1}}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "New level registered: nivel2");
}

TEST(LevelData, ScenesAreFoundByTheirExactName) {
    LevelData data;
    data.levels.resize(3);
    data.levels[0].sceneName = "nivel1";
    data.levels[1].sceneName = "tutorial";
    data.levels[2].sceneName = "tutorial";
    // Two levels carry this name, and the first one is returned.
    EXPECT_EQ(data.GetLevelBySceneName("tutorial"), &data.levels[1]);
    EXPECT_EQ(data.GetLevelBySceneName("Tutorial"), nullptr);
    // The beginning of "nivel1" is not a match, just as a different case is not.
    EXPECT_EQ(data.GetLevelBySceneName("nivel"), nullptr);
}

TEST(Room, TogglingEnemiesSkipsThoseDestroyed) {
    engine::Engine e;
    Room room;
    engine::GameObject& a = e.createObject("A");
    engine::GameObject& gone = e.createObject("Gone");
    engine::GameObject& b = e.createObject("B");
    room.AddContainedEnemy(a);
    room.AddContainedEnemy(gone);
    room.AddContainedEnemy(b);
    room.AddContainedEnemy(a); // no duplicate check
    EXPECT_EQ(room.containedEnemies.size(), 4u);
    // The room's list still has its four entries, and one now refers to a destroyed object that
    // both toggles must pass over.
    e.destroyNow(gone);

    room.ToggleContainedEnemies(false);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    room.ToggleContainedEnemies(true);
    EXPECT_TRUE(a.activeSelf() && b.activeSelf());
    room.ClearContainedEnemies();
    EXPECT_TRUE(room.containedEnemies.empty());
}
