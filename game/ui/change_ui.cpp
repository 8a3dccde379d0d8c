/*
 * Runs the level browser: steps through the levels and shows the chosen one's title, description,
 * times and map position. The arrow handlers move currentLevel and remember the level left in
 * previousLevel; UpdateInfo then refreshes the screen from these, the level data and the saved
 * times. It also runs at start, once onStart has picked the level to open on, and whenever the
 * best times are toggled. The map is optional: without it the texts are still filled in.
 */
#include "game/ui/change_ui.h"

#include "engine/content/run_state.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "game/audio/audio_manager.h"
#include "game/persistence/save_load_manager.h"
#include "game/ui/clear_time_text.h"
#include "game/ui/stage_select.h"

#include <algorithm>

namespace game {

void ChangeUI::onCreate() {
    currentLevel = 0;
    ShowLevelObject(0, true);
    if (stage) stage->buttonIndex = 0;
}

void ChangeUI::onEnable() {
    toggleListener_ = StageSelect::OnToggleBestTimes.add([this] { UpdateInfo(); }, this);
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            // An unassigned text reports as empty and an unassigned arrow as not visible, so the
            // state can be written with a partly wired browser.
            auto shown = [](const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); };
            auto visible = [](const engine::Ref<engine::Image>& i) { return i && i->enabled(); };
            state["levelBrowser"] = {{"currentLevel", currentLevel},
                                     {"title", shown(titleText)},
                                     {"times", shown(timesText)},
                                     {"yourTime", shown(yourTimeText)},
                                     {"previousArrow", visible(arrowPreviousImage)},
                                     {"nextArrow", visible(arrowNextImage)}};
        },
        this);
}

void ChangeUI::onDisable() {
    StageSelect::OnToggleBestTimes.remove(toggleListener_);
    engine::runStateWriters().remove(stateWriter_);
}

void ChangeUI::onStart() {
    if (!levelData) {
        engine::log::error(gameObject().name + ": ChangeUI: no levelData");
        return;
    }
    // Must come before UpdateInfo, which reads the saved times for the board.
    if (SaveLoadManager::ItsTheFirstPlaythrough()) SaveLoadManager::SaveTimesToBeat(levelData->levels);
    const int last = std::max(0, static_cast<int>(niveles.size()) - 1);
    // Opens on the first level not yet cleared: with levels 0 and 1 cleared, currentLevel ends at
    // 2. Once the last object is reached the clamp holds it there, so three cleared levels out of
    // three also give 2.
    for (const Level& level : levelData->levels) {
        if (!SaveLoadManager::LevelWasAlreadyCleared(level.sceneName)) break;
        currentLevel = std::clamp(currentLevel + 1, 0, last);
    }
    UpdateInfo();
}

// The result serves as the highest index the next arrow leads to: two cleared levels open index 2.
// It is capped at the last level object, and is 0 when there are none.
int ChangeUI::GetClearedLevelCount() const {
    int cleared = 0;
    if (levelData)
        for (const Level& level : levelData->levels)
            cleared += SaveLoadManager::LevelWasAlreadyCleared(level.sceneName) ? 1 : 0;
    return std::clamp(cleared, 0, std::max(0, static_cast<int>(niveles.size()) - 1));
}

void ChangeUI::NextLevel() {
    // Checks the end of the list alone; the limit set by cleared levels is kept by UpdateInfo,
    // which disables the next arrow there.
    if (currentLevel >= static_cast<int>(niveles.size()) - 1) return;
    // Noted before the step, so UpdateInfo knows which level's object to hide.
    previousLevel = currentLevel;
    ++currentLevel;
    AudioManager::PlaySFX(ClipId::DialogueContinue);
    UpdateInfo();
}

void ChangeUI::PreviousLevel() {
    if (currentLevel <= 0) return;
    previousLevel = currentLevel;
    --currentLevel;
    AudioManager::PlaySFX(ClipId::DialogueContinue);
    UpdateInfo();
}

// Null when there is no level data or it has no entry for currentLevel, which can happen as the
// index is bounded by niveles, a separate list.
const Level* ChangeUI::CurrentLevelData() const {
    if (!levelData || currentLevel < 0 || currentLevel >= static_cast<int>(levelData->levels.size()))
        return nullptr;
    return &levelData->levels[static_cast<std::size_t>(currentLevel)];
}

void ChangeUI::ShowLevelObject(int _index, bool _shown) {
    if (_index >= 0 && _index < static_cast<int>(niveles.size()) && niveles[static_cast<std::size_t>(_index)])
        niveles[static_cast<std::size_t>(_index)]->setActive(_shown);
}

// A hidden arrow must not be reachable by keys or pad either, so its button goes with its image.
void ChangeUI::ShowArrow(engine::Image* _arrow, bool _shown) {
    if (!_arrow) return;
    _arrow->setEnabled(_shown);
    if (auto* button = _arrow->gameObject().getComponent<engine::Button>()) button->setEnabled(_shown);
}

void ChangeUI::UpdateInfo() {
    // The arrows are set before the level is looked up, so they stay right even when its data is
    // missing and the rest is skipped.
    ShowArrow(arrowPreviousImage.get(), currentLevel > 0);
    ShowArrow(arrowNextImage.get(), currentLevel < GetClearedLevelCount());
    if (stage) stage->buttonIndex = currentLevel;

    const Level* level = CurrentLevelData();
    if (!level) {
        engine::log::error(gameObject().name + ": ChangeUI: no level " + std::to_string(currentLevel) +
                           " in the level data");
        return;
    }
    StageSelect* map = StageSelect::Instance.get();
    if (map) {
        map->SetLevelToGo(currentLevel);
        map->SelectRoomGroup(0, false);
        // The size is tested before the group is indexed, and the group for emptiness before its
        // first point is read. That first point is where the cursor goes.
        const bool hasPoint = currentLevel < static_cast<int>(pointGroups.size()) &&
                              !pointGroups[static_cast<std::size_t>(currentLevel)].points.empty() &&
                              pointGroups[static_cast<std::size_t>(currentLevel)].points[0];
        if (hasPoint)
            map->SetCursorPosition(StageSelect::MapPosition(
                pointGroups[static_cast<std::size_t>(currentLevel)].points[0]->gameObject()));
        else
            engine::log::error(gameObject().name + ": ChangeUI: no map point (pointGroups) for level " +
                               std::to_string(currentLevel));
        map->MoveMap(currentLevel, map->GetMapPos());
    }

    const bool bestTimes = map && map->IsShowingBestTimes();
    if (titleText) titleText->text = bestTimes ? bestTimesTitle : level->levelTitle;
    if (descriptionText) {
        descriptionText->gameObject().setActive(!bestTimes);
        descriptionText->text = level->description;
    }
    // Hidden first, then shown: when both indices are the same, as on a toggle before the first
    // step, the level stays visible.
    ShowLevelObject(previousLevel, false);
    ShowLevelObject(currentLevel, true);

    const std::vector<float> times = SaveLoadManager::GetLevelTimes(level->sceneName);
    std::string board;
    // The board has a fixed number of rows, whatever is saved: with two times, the rows from the
    // third on show noTimeText.
    for (int i = 0; i < SaveLoadManager::maxTimesToSavePerLevel; ++i) {
        if (i > 0) board += "\n";
        board += i < static_cast<int>(times.size()) ? ClearTimeText(times[static_cast<std::size_t>(i)])
                                                    : noTimeText;
    }
    if (timesText) timesText->text = board;

    const float last = SaveLoadManager::GetLastLevelTime(level->sceneName);
    // A time made with an assist on carries the mark the board explains beside the best run.
    const std::string lastText =
        last <= -1 ? std::string(noTimeText)
                   : ClearTimeText(last) + (SaveLoadManager::LastTimeWasAssisted(level->sceneName)
                                                ? std::string(" ") + assistedTimeMark
                                                : std::string());
    if (yourTimeText) yourTimeText->text = lastText;
    if (yourTimePreviewText) yourTimePreviewText->text = lastText;
}

} // namespace game
