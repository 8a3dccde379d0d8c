/*
 * Builds the scene in two steps: the member initializers make the engine, store, map and cursor in
 * the order they are declared, then the constructor fills the level data and hands it to the map.
 * Test fixtures derive from StageSelectRig, place points with point, advance with frames and check
 * through cursorAt, logged or the store.
 */
#pragma once
// A stage-select scene built by hand: the map with its cursor under mapRT, a level data record of
// levels named lvl0, lvl1, ... each with two room groups, and a save store in a fresh folder.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/flow_controller.h"
#include "game/ui/stage_select.h"
#include "game/ui/stage_select_button.h"
#include "tests/engine/prefs/temp_folder.h"

#include <algorithm>
#include <memory>
#include <string>

namespace test {

class StageSelectRig {
  public:
    // Must stay above store, which is opened in this folder. Members are destroyed in reverse
    // order, so the folder also outlives the engine and its store.
    TempFolder folder;
    engine::Engine e;
    engine::Prefs& store = e.addSystem(std::make_unique<engine::Prefs>(folder.path));
    engine::LogCapture log;
    std::shared_ptr<game::LevelData> data = std::make_shared<game::LevelData>();
    engine::GameObject& root = e.createObject("StageSelect");
    game::StageSelect& map = root.addComponent<game::StageSelect>();
    engine::GameObject& mapObject = e.createObject("Map", &root);
    engine::GameObject& cursorObject = e.createObject("Cursor", &mapObject);

    explicit StageSelectRig(int levels) {
        for (int i = 0; i < levels; ++i) {
            game::Level level;
            level.sceneName = "lvl" + std::to_string(i);
            level.levelTitle = "Level " + std::to_string(i);
            level.description = "About level " + std::to_string(i);
            level.roomGroups = {{"Group A", {}, 0, 1}, {"Group B", {}, 2, 4}};
            data->levels.push_back(level);
            e.setSceneList({"lvl0", "lvl1", "lvl2", "lvl3"});
            // One entry per level, moving by 100 each time: level 2 gets -200, 500, 800, 0.
            map.mapCords.push_back({-100.0f * i, 500, 1000 - 100.0f * i, 0});
        }
        map.levelData.value = data;
        map.mapRT = &mapObject.addComponent<engine::RectTransform>();
        map.map_RectTransform = map.mapRT;
        cursorObject.addComponent<engine::RectTransform>();
        map.cursor = &cursorObject;
        // These two are static and keep their values from one test to the next, so each rig sets
        // them back.
        game::FlowController::static_roomIndexToGo = -1;
        game::StageSelectButton::lastTappedInstance = nullptr;
    }

    // A map point at (x, y) on the map.
    game::StageSelectButton& point(const std::string& name, engine::Vec2 at, int index,
                                   game::FlowHierarchy kind, bool tapTwice) {
        engine::GameObject& o = e.createObject(name, &mapObject);
        o.addComponent<engine::RectTransform>().setAnchoredPosition(at);
        auto& b = o.addComponent<game::StageSelectButton>();
        b.SetSelectionInfo(index, kind);
        b.tapTwice = tapTwice;
        return b;
    }
    engine::Vec3 cursorAt() const { return game::StageSelect::MapPosition(cursorObject); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(1 / 60.f);
    }
    // Matches a whole log line, not a part of one.
    bool logged(const std::string& text) const {
        const auto& lines = log.lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    }
};

} // namespace test
