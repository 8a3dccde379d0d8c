#pragma once
// The stage select's level browser: two arrows page through the levels (no further than the number of
// cleared levels), showing each level's title, description, best times and last time, and the map
// follows the level shown. On the very first run it seeds the best times with the times to beat.
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/levels/level_data.h"
#include "game/ui/stage_select_button.h"

#include <vector>

namespace game {

// One level's points on the map; the first is where the cursor goes when the level is shown.
struct PointGroup {
    std::vector<engine::Ref<StageSelectButton>> points;
};

class ChangeUI : public engine::Component {
  public:
    engine::RecordRef<LevelData> levelData;
    std::vector<engine::Ref<engine::GameObject>> niveles; // one per browsable level
    int previousLevel = 0;
    int currentLevel = 0;
    engine::Ref<StageSelectButton> stage; // the play button
    engine::Ref<engine::Image> arrowPreviousImage, arrowNextImage;
    engine::Ref<engine::Text> titleText, descriptionText;
    std::vector<PointGroup> pointGroups;
    engine::Ref<engine::Text> timesText;
    engine::Ref<engine::Text> yourTimeText;
    engine::Ref<engine::Text> yourTimePreviewText;

    static constexpr const char* bestTimesTitle = "PUNTAJES ALTOS";

    void NextLevel();
    void PreviousLevel();
    // The level shown, or null when the level data has none at that index.
    const Level* CurrentLevelData() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    void UpdateInfo();
    int GetClearedLevelCount() const;
    void UpdatePointGroups() {}

    void ShowLevelObject(int _index, bool _shown);
    static void ShowArrow(engine::Image* _arrow, bool _shown);

    engine::ListenerId toggleListener_ = 0, stateWriter_ = 0;
};

} // namespace game
