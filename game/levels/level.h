#pragma once
// A level and its room groups: runs of consecutive rooms, each closed by a room marked as the last of its
// group or by the level's last room. The stage-select map enters a level at a group's first room.
#include "game/levels/room.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// Rooms are shared: a group lists the same records as its level.
using RoomList = std::vector<std::shared_ptr<Room>>;

struct RoomGroup {
    std::string name; // "Group " and a capital letter
    RoomList rooms;
    int firstRoomIndex = -1;
    int lastRoomIndex = -1;

    void SetFirstRoomIndex(int _index) { firstRoomIndex = _index; }
    void SetLastRoomIndex(int _index) { lastRoomIndex = _index; }
    int GetFirstRoomIndex() const { return firstRoomIndex; }
    int GetLastRoomIndex() const { return lastRoomIndex; }
};

struct Level {
    // Not an aggregate, so only the reader below (which regroups) can read one from data.
    Level() = default;

    std::string sceneName; // the key of the level everywhere, saved progress included
    std::string levelTitle;
    std::string description;
    RoomList rooms;                    // in play order
    std::vector<RoomGroup> roomGroups; // always what UpdateRoomGroups makes of rooms
    std::vector<float> timesToBeat;    // seconds; seeded as the first best times

    // Takes the list itself (the records stay shared with the caller) and regroups.
    void UpdateRooms(RoomList _rooms);
    void UpdateRoomGroups();

  private:
    // 'A' to 'Z' for 0 to 25; a space for any other number.
    static char NumberToLetter(int number);
};

} // namespace game

namespace engine {

// Each room of a list is its own record, so groups can share it.
template <> struct FieldCodec<std::shared_ptr<game::Room>> {
    static void read(const Json& j, std::shared_ptr<game::Room>& out, LoadContext& ctx);
};

// A level read from data is regrouped at once; groups written in the file are only a summary for people
// (the validator checks it against the rooms).
template <> struct FieldCodec<game::Level> {
    static void read(const Json& j, game::Level& out, LoadContext& ctx);
};

} // namespace engine
