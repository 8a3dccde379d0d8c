/*
 * Registers the program's types, fills a content folder and runs commands in process through
 * designer::runTool. A derived fixture or a test can overwrite files after the base constructor,
 * since a run opens the folder anew. Log lines are captured, so lines() gives what the last
 * command reported.
 */
#pragma once
// A content folder with two level scenes and their level data, and a way to run designer commands on it.
#include "app/registration.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "tests/engine/content/content_dir.h"
#include "tools/designer/tools.h"

#include <gtest/gtest.h>

namespace test {

inline const char* const levelScene = R"({"objects": [
  {"name": "Level", "children": [{"name": "Flow", "components": [
    {"type": "LevelTimer", "timeToSave": 61.5, "clearPasswordSetting": "abc123"},
    {"type": "FlowController", "levelData": "levels", "rooms": [
      {"roomType": "Platformer", "startingPoint": "Start", "lastRoomInGroup": true},
      {"roomType": "Stealth", "timeOfDay": "Night", "exitSide": "Left"},
      {"roomType": "Platformer", "timeOfDay": "Night"}]}]}]},
  {"name": "Start"}]})";

// nivel2 has a scene file but no entry here, and nivel1 has an entry but no scene file, so both
// adding a level and missing a scene file can be tried.
inline const char* const levelData = R"({
  "type": "LevelData",
  "levels": [
    {"sceneName": "nivel1", "levelTitle": "The Quarry", "description": "Dust", "timesToBeat": [300, 240],
     "rooms": [{"roomType": "Stealth", "timeOfDay": "Night"}],
     "roomGroups": [{"name": "Group A", "firstRoomIndex": 0, "lastRoomIndex": 0}]},
    {"sceneName": "tutorial", "levelTitle": "Tutorial", "description": "First\nsteps", "timesToBeat": [90],
     "rooms": [{"roomType": "Platformer"}],
     "roomGroups": [{"name": "Group A", "firstRoomIndex": 0, "lastRoomIndex": 0}]}
  ],
  "searchByRoomType": false,
  "roomTypeToSearch": "Stealth"
})";

struct ToolTest : ::testing::Test {
    ContentDir dir;
    engine::TypeRegistry registry;
    engine::LogCapture log;

    ToolTest() {
        app::registerAllTypes(registry);
        dir.write("project.json", R"({"scenes": ["tutorial", "nivel1", "nivel2", "bare"]})");
        dir.write("scenes/tutorial.json", levelScene);
        dir.write("scenes/nivel2.json", levelScene);
        dir.write("scenes/bare.json", R"({"objects": [{"name": "Nothing"}]})");
        dir.write("records/levels.json", levelData);
    }

    // args must start with the command's name, as --content and the folder go last; the default
    // folder is unusable, so a run depends on them. Clearing the log first leaves lines() with
    // this run's output alone. Usage errors go to stderr, so they show in the returned code and
    // not in lines().
    int run(std::vector<std::string> args) {
        log.clear();
        args.insert(args.end(), {"--content", dir.root().string()});
        return designer::runTool(args, registry, "/nonexistent");
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            out.push_back(l.text);
        return out;
    }
};

} // namespace test
