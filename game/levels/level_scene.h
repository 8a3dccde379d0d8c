#pragma once
// A level scene as its file writes it, read without building the scene: the designer's commands and the
// content checks use it. The scene's rooms are the `rooms` list of its FlowController component:
//
//   {"name": "Flow", "components": [{"type": "FlowController", "levelData": "levels",
//     "rooms": [{"roomType": "Platformer", "startingPoint": "Room1/Start",
//                "camBounds": {"minBound": "Room1/CamMin", "maxBound": "Room1/CamMax"}, ...}, ...]}]}
//
// Only components written in the scene itself are found, not those inside templates it places.
#include "engine/content/load_context.h"
#include "game/levels/level.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

inline constexpr const char* flowControllerType = "FlowController";
// The level data record a flow controller names when it names none.
inline constexpr const char* defaultLevelDataName = "levels";

struct ComponentInFile {
    std::string objectPath; // "Level/Flow", as the loader names objects in its messages
    std::string pointer; // "/objects/0/children/1/components/0": the same place in another parse of the file
    const engine::Json* json = nullptr;
    // "Level/Flow.FlowController", the start of a field's path in messages.
    std::string path() const;
    // "/objects/0/children/1": where the component's object is in the file.
    std::string objectPointer() const;
};

// Every component of that type (of any of those types) in a scene file, depth first in file order.
std::vector<ComponentInFile> componentsInScene(const engine::Json& scene, const std::string& type);
std::vector<ComponentInFile> componentsInScene(const engine::Json& scene,
                                               const std::vector<std::string>& types);

struct LevelSceneFile {
    ComponentInFile flowController;
    const engine::Json& rooms() const; // an empty list when the component has none
    std::string levelDataName() const;
};

// The scene's first flow controller, or nothing when it is not a level scene.
std::optional<LevelSceneFile> findLevelScene(const engine::Json& scene);

// Reads a room list through the registry; problems go to ctx. Object references stay unresolved.
RoomList readRooms(const engine::Json& rooms, engine::LoadContext& ctx);

} // namespace game
