/*
 * Derives a level's room groups from its room list and reads rooms and levels from JSON. Both ways
 * of filling a level, UpdateRooms and the Level reader, end in UpdateRoomGroups, so the groups
 * follow the rooms. Code that changes rooms directly must call it too.
 */
#include "game/levels/level.h"

namespace game {

void Level::UpdateRooms(RoomList _rooms) {
    rooms = std::move(_rooms);
    UpdateRoomGroups();
}

void Level::UpdateRoomGroups() {
    // Five rooms with only room 1 marked last give Group A for 0 to 1 and Group B for 2 to 4. An
    // empty list leaves no groups.
    roomGroups.clear();
    RoomGroup open;
    int counter = 0;
    const int last = static_cast<int>(rooms.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        open.rooms.push_back(rooms[i]);
        if (open.GetFirstRoomIndex() == -1) open.SetFirstRoomIndex(i);
        // The second test closes the final group even when its last room carries no mark.
        if (rooms[i]->lastRoomInGroup || i == last) {
            open.name = std::string("Group ") + NumberToLetter(counter);
            open.SetLastRoomIndex(i);
            roomGroups.push_back(std::move(open));
            open = RoomGroup();
            ++counter;
        }
    }
}

char Level::NumberToLetter(int number) {
    return number >= 0 && number < 26 ? static_cast<char>('A' + number) : ' ';
}

} // namespace game

namespace engine {

void FieldCodec<std::shared_ptr<game::Room>>::read(const Json& j, std::shared_ptr<game::Room>& out,
                                                   LoadContext& ctx) {
    // Made before the checks, so a failed read still leaves a default room, not a null pointer.
    out = std::make_shared<game::Room>();
    const TypeInfo* info = codec::recordType(typeid(game::Room), ctx);
    if (!info) return;
    if (!j.is_object()) {
        ctx.error("expected an object (Room), got " + LoadContext::describe(j));
        return;
    }
    info->readFields(out.get(), j, ctx);
}

void FieldCodec<game::Level>::read(const Json& j, game::Level& out, LoadContext& ctx) {
    const TypeInfo* info = codec::recordType(typeid(game::Level), ctx);
    if (!info) return;
    if (!j.is_object()) {
        ctx.error("expected an object (Level), got " + LoadContext::describe(j));
        return;
    }
    info->readFields(&out, j, ctx);
    // Must come after readFields, which may have filled roomGroups from the file.
    out.UpdateRoomGroups();
}

} // namespace engine
