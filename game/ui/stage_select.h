#pragma once
// The stage-select map: the selected level, the cursor, the map panel sliding to the level shown, the
// footprint trails between map points, the switch between the map and the best-times board, and the
// loading of the chosen level at the room the flow controller is handed.
//
// Map points, the cursor and footprints are children of mapRT, so a "position" on the map is an
// element's anchored position in mapRT's rectangle.
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/levels/level_data.h"
#include "game/persistence/save_load_manager.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class StageSelect : public engine::Component {
  public:
    inline static engine::Ref<StageSelect> Instance; // set on creation

    engine::Ref<engine::RectTransform> levelsPanel;
    engine::Ref<engine::RectTransform> roomsPanel; // Back empties it
    bool selectLevelOnly = false;
    int levelToLoadIndex = -1;
    int roomToLoadIndex = -1;
    int roomGroupToLoadIndex = -1;
    engine::RecordRef<LevelData> levelData;
    engine::TemplateRef buttonPrefab;
    const Level* selectedLevel = nullptr;
    std::vector<engine::TemplateRef> footprintPrefabs;      // entries 0 and 1: the two feet
    std::vector<engine::Ref<engine::GameObject>> mapPoints; // trail order
    engine::Ref<engine::RectTransform> mapRT;
    engine::Ref<engine::GameObject> cursor;
    static constexpr int footprintsBetweenPoints = 6;
    static constexpr float footprintLateralOffset = 20;
    engine::Ref<engine::GameObject> mapPanel;
    engine::Ref<engine::GameObject> bestTimesPanel;
    engine::Ref<engine::Button> bestTimesButton;
    engine::Sprite backSprite, backSprite_pressed;
    engine::Sprite bestTimesSprite, bestTimesSprite_pressed;
    engine::Ref<engine::Text> yourTimePreviewText;
    bool showingBestTimes = false;
    inline static engine::Event<> OnToggleBestTimes;
    engine::Ref<engine::RectTransform> map_RectTransform;
    std::vector<engine::Vec4> mapCords; // per level: left, top, right, bottom offsets of the map panel
    std::string clearPassword;          // typed in the editor; emptied once used
    bool drawFootprintsOnStart = false; // the scene's choice: walk the trail in as the map opens
    std::string clearPasswordSetting = SaveLoadManager::defaultClearPassword;

    static constexpr float mapMoveSeconds = 0.2f;
    static constexpr float footprintFadeSeconds = 0.1f;

    void MoveMap(int lvlIndex, engine::Vec4 currentPos);
    engine::Vec4 GetMapPos() const;
    void SelectRoomGroup(int buttonIndex, bool _loadLevel);
    void SelectLevel(int _levelIndex);
    void SetLevelToGo(int _levelIndex);
    void SelectRoom(int _roomIndex);
    void Back();
    void SetCursorPosition(engine::Vec3 _pos);
    void ToggleBestTimes();
    bool IsShowingBestTimes() const { return showingBestTimes; }

    void ClearSaveData();
    void DrawFootprints();
    void DrawFootprintsBetween(int _startIndex, int _endIndex);
    void DrawFootprintsByIntervals();
    void DrawFootprintsByIntervalsBetween(int _startIndex, int _endIndex);

    // An element's place on the map (its anchored position in mapRT).
    static engine::Vec3 MapPosition(const engine::GameObject& _element);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    void TogglePanel(engine::RectTransform* _panelRect, bool _value);
    void ApplyMapPos(engine::Vec4 _pos);
    using Segment = std::pair<int, int>; // start and end map point
    engine::Routine DrawByIntervals(std::vector<Segment> _segments);
    // Footprint i of the segment from point s to e, or null (after logging) when it cannot be made.
    engine::GameObject* PlaceFootprint(int _startIndex, int _endIndex, int _i);
    bool HasSegment(int _startIndex, int _endIndex) const;

    engine::ListenerId stateWriter_ = 0;
    int footprints_ = 0;
};

} // namespace game
