/*
 * Binds string names to C++ members in the type registry, so that scene data can fill fields and
 * call methods by name. The strings are what the data uses, as in "chooseSound" for MenuSounds:
 * changing one breaks data written with the old name, while a C++ member can be renamed if its
 * string stays. Members left out, such as run-time state, can't be set through these bindings.
 */
#include "game/ui/register_ui.h"

#include "engine/content/registry.h"
#include "game/ui/change_ui.h"
#include "game/ui/character_select.h"
#include "game/ui/credits_flow.h"
#include "game/ui/menu_sounds.h"
#include "game/ui/stage_select.h"
#include "game/ui/stage_select_button.h"
#include "game/ui/timeline_controller.h"
#include "game/ui/title_screen.h"
#include "game/ui/ui_controller.h"
#include "game/ui/video_scene.h"

namespace game {

// Chained calls belong to the component opened last, so a new field goes before the semicolon that
// ends its own chain.
void registerGameUi(engine::TypeRegistry& registry) {
    registry.component<UIController>("UIController")
        .field("attackButton", &UIController::attackButton)
        .field("hpFillImgs", &UIController::hpFillImgs)
        .field("hpBackgroundImg", &UIController::hpBackgroundImg)
        .field("hpPlataformer", &UIController::hpPlataformer)
        .field("hpStealthClosed", &UIController::hpStealthClosed)
        .field("hpStealthOpen", &UIController::hpStealthOpen)
        .field("hpDefense", &UIController::hpDefense)
        .field("hpDefenseHeart", &UIController::hpDefenseHeart)
        .field("hpStealthOpenHeart", &UIController::hpStealthOpenHeart)
        .field("hpPlataformerHeart", &UIController::hpPlataformerHeart)
        .field("animator", &UIController::animator)
        .field("CombattAnimController", &UIController::CombattAnimController)
        .field("PlataformerAnimController", &UIController::PlataformerAnimController)
        .field("StealthAnimController", &UIController::StealthAnimController)
        .field("CharName", &UIController::CharName)
        .field("OxmaroName", &UIController::OxmaroName)
        .field("IlyanquiName", &UIController::IlyanquiName);
    // Both sounds have defaults in the class, Menu_Cursor and MenuSelect, so data names one only
    // where a panel should differ.
    registry.component<MenuSounds>("MenuSounds")
        .field("moveSound", &MenuSounds::moveSound)
        .field("chooseSound", &MenuSounds::chooseSound);
    // Scene names are bound with sceneField rather than field, as are the sceneToLoad members
    // below; a new member of that kind belongs with them.
    registry.component<TitleScreen>("TitleScreen")
        .sceneField("sceneToLoad", &TitleScreen::sceneToLoad)
        .sceneField("creditsScene", &TitleScreen::creditsScene)
        .method("StartGame", &TitleScreen::StartGame)
        .method("Credits", &TitleScreen::Credits);
    // The three lists are indexed by the Sex value, so their entries must keep the same order,
    // with one for each value SelectCharacter accepts. The tap counters, loadingScene and
    // previousAnimators are left out because the class sets them itself as it runs. The tap
    // interval and load delay are compile-time constants and can't be tuned from data.
    registry.component<CharacterSelect>("CharacterSelect")
        .sceneField("sceneToLoad", &CharacterSelect::sceneToLoad)
        .field("characterAnimators", &CharacterSelect::characterAnimators)
        .field("bannerAnimators", &CharacterSelect::bannerAnimators)
        .field("descriptions", &CharacterSelect::descriptions)
        .field("characterDescription", &CharacterSelect::characterDescription)
        .field("startButton", &CharacterSelect::startButton)
        .field("tapCharacterTwiceToContinue", &CharacterSelect::tapCharacterTwiceToContinue)
        .method("SelectCharacter", &CharacterSelect::SelectCharacter)
        .method("LoadScene", &CharacterSelect::LoadScene);
    // The order of logos is the order of display. The skip button isn't bound, so data can't
    // change it from Submit here, and the time per panel is a constant of the class.
    registry.component<CreditsFlow>("CreditsFlow")
        .field("logos", &CreditsFlow::logos)
        .field("timerGoing", &CreditsFlow::timerGoing)
        .sceneField("sceneToLoad", &CreditsFlow::sceneToLoad);
    registry.component<VideoScene>("VideoScene")
        .field("videoObject", &VideoScene::videoObject)
        .field("video", &VideoScene::video)
        .sceneField("sceneToLoad", &VideoScene::sceneToLoad);
    registry.component<TimelineController>("TimelineController")
        .field("director", &TimelineController::director)
        .field("isLooping", &TimelineController::isLooping)
        .method("TimelineEnd", &TimelineController::TimelineEnd)
        .method("PlayTimeline", &TimelineController::PlayTimeline)
        .method("PauseTimeline", &TimelineController::PauseTimeline)
        .method("SetisLooping", &TimelineController::SetisLooping)
        .method("SetLoop", &TimelineController::SetLoop)
        .method("LoopTrack", &TimelineController::LoopTrack)
        .method("LoopTrackPlus", &TimelineController::LoopTrackPlus)
        .sceneMethod("EndScene", &TimelineController::EndScene)
        .method("NextCutscene", &TimelineController::NextCutscene);
    // No fields or methods are bound, so data can name this component but has nothing to configure
    // through this entry.
    registry.component<TimelineManager>("TimelineManager");
    // Order matters in several lists: mapPoints is the trail that footprints follow from one point
    // to the next, footprintPrefabs needs at least two entries, of which the first two are used in
    // turn, and mapCords holds one set of left, top, right and bottom offsets per level index.
    // SelectRoomGroup and MoveMap aren't bound, so data can't call them by name through this
    // entry. The selected level and room group are left out too, since the select methods set
    // them.
    registry.component<StageSelect>("StageSelect")
        .field("levelsPanel", &StageSelect::levelsPanel)
        .field("roomsPanel", &StageSelect::roomsPanel)
        .field("selectLevelOnly", &StageSelect::selectLevelOnly)
        .field("levelData", &StageSelect::levelData)
        .field("buttonPrefab", &StageSelect::buttonPrefab)
        .field("footprintPrefabs", &StageSelect::footprintPrefabs)
        .field("mapPoints", &StageSelect::mapPoints)
        .field("mapRT", &StageSelect::mapRT)
        .field("cursor", &StageSelect::cursor)
        .field("mapPanel", &StageSelect::mapPanel)
        .field("bestTimesPanel", &StageSelect::bestTimesPanel)
        .field("bestTimesButton", &StageSelect::bestTimesButton)
        .field("backSprite", &StageSelect::backSprite)
        .field("backSprite_pressed", &StageSelect::backSprite_pressed)
        .field("bestTimesSprite", &StageSelect::bestTimesSprite)
        .field("bestTimesSprite_pressed", &StageSelect::bestTimesSprite_pressed)
        .field("yourTimePreviewText", &StageSelect::yourTimePreviewText)
        .field("map_RectTransform", &StageSelect::map_RectTransform)
        .field("mapCords", &StageSelect::mapCords)
        .field("clearPassword", &StageSelect::clearPassword)
        .field("clearPasswordSetting", &StageSelect::clearPasswordSetting)
        .field("drawFootprintsOnStart", &StageSelect::drawFootprintsOnStart)
        .method("SelectLevel", &StageSelect::SelectLevel)
        .method("SelectRoom", &StageSelect::SelectRoom)
        .method("Back", &StageSelect::Back)
        .method("ToggleBestTimes", &StageSelect::ToggleBestTimes)
        .method("ClearSaveData", &StageSelect::ClearSaveData)
        .method("DrawFootprints", &StageSelect::DrawFootprints)
        .method("DrawFootprintsByIntervals", &StageSelect::DrawFootprintsByIntervals);
    registry.component<StageSelectButton>("StageSelectButton")
        .field("buttonIndex", &StageSelectButton::buttonIndex)
        .field("flowHierarchy", &StageSelectButton::flowHierarchy)
        .field("tapTwice", &StageSelectButton::tapTwice)
        .method("Select", &StageSelectButton::Select);
    // A plain struct rather than a component, so it is registered as a record;
    // ChangeUI::pointGroups is a list of these.
    registry.record<PointGroup>("PointGroup").field("points", &PointGroup::points);
    // previousLevel and currentLevel aren't bound, so both start at 0 whatever the data holds.
    registry.component<ChangeUI>("ChangeUI")
        .field("levelData", &ChangeUI::levelData)
        .field("niveles", &ChangeUI::niveles)
        .field("stage", &ChangeUI::stage)
        .field("arrowPreviousImage", &ChangeUI::arrowPreviousImage)
        .field("arrowNextImage", &ChangeUI::arrowNextImage)
        .field("titleText", &ChangeUI::titleText)
        .field("descriptionText", &ChangeUI::descriptionText)
        .field("pointGroups", &ChangeUI::pointGroups)
        .field("timesText", &ChangeUI::timesText)
        .field("yourTimeText", &ChangeUI::yourTimeText)
        .field("yourTimePreviewText", &ChangeUI::yourTimePreviewText)
        .method("NextLevel", &ChangeUI::NextLevel)
        .method("PreviousLevel", &ChangeUI::PreviousLevel);
}

} // namespace game
