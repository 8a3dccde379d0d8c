/*
 * Ties the text names used in data files to the level enumerations and record members. The readers
 * for Room and Level look their record up by C++ type and stop early when they get none, so this
 * must run before level data is loaded. Several of the names are also spelled out in the level
 * checks and the scene reader, which look at raw JSON and do not follow a change made here.
 */
#include "game/levels/register_levels.h"

#include "engine/content/registry.h"
#include "game/levels/level_data.h"
#include "game/levels/wave_data.h"

namespace game {

void registerLevels(engine::TypeRegistry& registry) {
    using R = RoomType;
    using T = TimeOfDay;
    // The words come from RoomTypeName, as do those in the room search's log lines, so data and
    // log agree. A new room type needs a case there and an entry here; without the case its name
    // would be "?".
    registry.enumeration<RoomType>("RoomType", {{RoomTypeName(R::Platformer), R::Platformer},
                                                {RoomTypeName(R::Stealth), R::Stealth},
                                                {RoomTypeName(R::Defense), R::Defense},
                                                {RoomTypeName(R::Cutscene), R::Cutscene}});
    registry.enumeration<TimeOfDay>("TimeOfDay",
                                    {{TimeOfDayName(T::Day), T::Day}, {TimeOfDayName(T::Night), T::Night}});
    // These words exist only here, unlike the two enumerations above, which have name functions.
    registry.enumeration<FlowHierarchy>("FlowHierarchy", {{"Level", FlowHierarchy::Level},
                                                          {"Room", FlowHierarchy::Room},
                                                          {"RoomGroup", FlowHierarchy::RoomGroup}});
    registry.enumeration<Corner>("Corner", {{"Min", Corner::Min}, {"Max", Corner::Max}});

    // The names carry no values of their own: a name's position is its number, so "Slinger" at
    // index 4 stands for EnemyType::Slinger. A new kind must take the same place in the array as
    // in the enumeration, or EnemyTypeName returns the wrong word.
    registry.enumeration<EnemyType>("EnemyType", EnemyTypeNames);
    registry.enumeration<SurvivalGoal>(
        "SurvivalGoal", {{"NumberOfEnemies", SurvivalGoal::NumberOfEnemies}, {"Time", SurvivalGoal::Time}});
    // The quoted string is what files contain and the member pointer is where the value goes, so a
    // member can be renamed in code without touching data as long as its string stays.
    registry.record<WaveBit>("WaveBit")
        .field("enemyType", &WaveBit::enemyType)
        .field("timeToNextSpawn", &WaveBit::timeToNextSpawn)
        .field("spawnPointIndex", &WaveBit::spawnPointIndex);
    // The entries of waves are WaveBit records, registered just above.
    registry.record<WaveData>("WaveData")
        .field("timeBeforeStart", &WaveData::timeBeforeStart)
        .field("maxEnemiesInStage", &WaveData::maxEnemiesInStage)
        .field("survivalGoal", &WaveData::survivalGoal)
        .field("enemiesToKill", &WaveData::enemiesToKill)
        .field("duration", &WaveData::duration)
        .field("waves", &WaveData::waves);
    registry.record<CamBounds>("CamBounds")
        .field("minBound", &CamBounds::minBound)
        .field("maxBound", &CamBounds::maxBound);
    // lastRoomInGroup is the one field here that shapes the groups: changing it in data moves the
    // borders that UpdateRoomGroups finds.
    registry.record<Room>("Room")
        .field("roomType", &Room::roomType)
        .field("timeOfDay", &Room::timeOfDay)
        .field("musicId", &Room::musicId)
        .field("turnOnLight", &Room::turnOnLight)
        .field("waveData", &Room::waveData)
        .field("cutsceneDialogues", &Room::cutsceneDialogues)
        .field("startingPoint", &Room::startingPoint)
        .field("camBounds", &Room::camBounds)
        .field("exitSide", &Room::exitSide)
        .field("lastRoomInGroup", &Room::lastRoomInGroup)
        .field("containedEnemies", &Room::containedEnemies)
        .field("additionalEvent", &Room::additionalEvent);
    // A group's rooms are never read: they are rebuilt from the level's.
    registry.record<RoomGroup>("RoomGroup")
        .field("name", &RoomGroup::name)
        .field("firstRoomIndex", &RoomGroup::firstRoomIndex)
        .field("lastRoomIndex", &RoomGroup::lastRoomIndex);
    // roomGroups is registered although its contents do not survive loading: the Level reader
    // rebuilds the groups right after the fields are read. checkGroups reads the written list from
    // the raw file instead. checkLevelScenes looks up "sceneName" and "rooms" by these same
    // strings.
    registry.record<Level>("Level")
        .sceneField("sceneName", &Level::sceneName)
        .field("levelTitle", &Level::levelTitle)
        .field("description", &Level::description)
        .field("rooms", &Level::rooms)
        .field("roomGroups", &Level::roomGroups)
        .field("timesToBeat", &Level::timesToBeat);
    // The type name matters beyond the registry, since checkLevelData picks its records by the
    // text "LevelData" and then reads their "levels" key. The search settings are stored beside
    // the levels, so Debug_SearchRooms can be set up from the record itself.
    registry.record<LevelData>("LevelData")
        .field("levels", &LevelData::levels)
        .field("searchInLevelIndex", &LevelData::searchInLevelIndex)
        .field("levelIndexToSearch", &LevelData::levelIndexToSearch)
        .field("searchByRoomType", &LevelData::searchByRoomType)
        .field("roomTypeToSearch", &LevelData::roomTypeToSearch)
        .field("searchByTimeOfDay", &LevelData::searchByTimeOfDay)
        .field("timeOfDayToSearch", &LevelData::timeOfDayToSearch);
}

} // namespace game
