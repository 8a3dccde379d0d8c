/*
 * Opening a level or room rests on selectedLevel: SetLevelToGo sets it, and SelectLevel and
 * SelectRoom pass a room index to FlowController before loading its scene. The rest works on the
 * map: ToggleBestTimes swaps it with the times board, MoveMap slides it to a level's place, and
 * the footprint methods draw a trail through mapPoints, at once or one by one with a fade. Both
 * footprint paths check a segment with HasSegment, then place prints with PlaceFootprint.
 */
#include "game/ui/stage_select.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/audio/audio_manager.h"
#include "game/flow/flow_controller.h"

#include <cmath>
#include <memory>

namespace game {

namespace {

engine::RectTransform* rectOf(const engine::GameObject& o) {
    return o.getComponent<engine::RectTransform>();
}

} // namespace

// Whichever selector was created last is the one Instance points to.
void StageSelect::onCreate() {
    Instance = this;
}

void StageSelect::onEnable() {
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            const engine::Vec3 at = cursor ? MapPosition(*cursor) : engine::Vec3(0);
            state["stageSelect"] = {
                {"levelToLoadIndex", levelToLoadIndex},
                {"roomGroupToLoadIndex", roomGroupToLoadIndex},
                {"selectedLevel", selectedLevel ? selectedLevel->sceneName : std::string()},
                {"showingBestTimes", showingBestTimes},
                {"cursor", {at.x, at.y}},
                {"footprints", footprints_},
                {"roomIndexToGo", FlowController::static_roomIndexToGo}};
        },
        this);
}

void StageSelect::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void StageSelect::onStart() {
    if (drawFootprintsOnStart) DrawFootprintsByIntervals();
}

// An object without a RectTransform counts as being at the origin.
engine::Vec3 StageSelect::MapPosition(const engine::GameObject& _element) {
    const engine::RectTransform* r = rectOf(_element);
    const engine::Vec2 at = r ? r->anchoredPosition() : engine::Vec2(0);
    return {at.x, at.y, 0};
}

// A rejected index leaves the earlier selection as it was.
void StageSelect::SetLevelToGo(int _levelIndex) {
    if (!levelData || _levelIndex < 0 || _levelIndex >= static_cast<int>(levelData->levels.size())) {
        engine::log::error(gameObject().name + ": StageSelect: no level " + std::to_string(_levelIndex) +
                           " in the level data");
        return;
    }
    levelToLoadIndex = _levelIndex;
    // Points into levelData->levels, so that list must not be resized or replaced while a level is
    // selected.
    selectedLevel = &levelData->levels[static_cast<std::size_t>(_levelIndex)];
}

void StageSelect::SelectLevel(int _levelIndex) {
    SetLevelToGo(_levelIndex);
    // Without selectLevelOnly the level is just remembered, and a later SelectRoom or
    // SelectRoomGroup opens it.
    if (!selectLevelOnly || !selectedLevel) return;
    FlowController::SetRoomToGo(0);
    engine().loadScene(selectedLevel->sceneName);
}

void StageSelect::SelectRoom(int _roomIndex) {
    if (!selectedLevel) {
        engine::log::error(gameObject().name + ": StageSelect: no level is selected to open at room " +
                           std::to_string(_roomIndex));
        return;
    }
    FlowController::SetRoomToGo(_roomIndex);
    engine().loadScene(selectedLevel->sceneName);
}

// Turns a map point's index into a room: the group at that index gives its first room, which
// SelectRoom opens. With three groups, 0 to 2 pass and 3 is refused, though roomGroupToLoadIndex
// keeps the index either way. With _loadLevel false it stops after the checks and log lines.
void StageSelect::SelectRoomGroup(int buttonIndex, bool _loadLevel) {
    roomGroupToLoadIndex = buttonIndex;
    if (!selectedLevel) {
        engine::log::error(gameObject().name + ": StageSelect: no level is selected for room group " +
                           std::to_string(buttonIndex));
        return;
    }
    const Level& level = *selectedLevel;
    engine::log::message("Attempting to select room group " + std::to_string(buttonIndex) +
                         " from level titled " + level.levelTitle);
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(level.roomGroups.size())) {
        engine::log::message(
            "ERROR: Este punto tiene un indice mayor al del ultimo room group del nivel. Revisa "
            "la LevelData y asegurate de que el numero de puntos sea igual al numero de room "
            "groups");
        return;
    }
    const RoomGroup& group = level.roomGroups[static_cast<std::size_t>(buttonIndex)];
    engine::log::message("Selecting " + group.name + " from level titled " + level.levelTitle);
    if (!_loadLevel) return;
    engine::log::message("Loading level. Scene name: " + level.sceneName +
                         " Level title: " + level.levelTitle + ", on room group " + group.name);
    SelectRoom(group.GetFirstRoomIndex());
}

// Empties the rooms panel but keeps the panel itself and the selected level.
void StageSelect::Back() {
    if (!roomsPanel) return;
    // A copy: destroying changes the list.
    const std::vector<engine::GameObject*> children = roomsPanel->gameObject().children();
    for (engine::GameObject* child : children)
        engine().destroy(*child);
}

void StageSelect::SetCursorPosition(engine::Vec3 _pos) {
    if (engine::RectTransform* r = cursor ? rectOf(*cursor) : nullptr)
        r->setAnchoredPosition({_pos.x, _pos.y});
}

void StageSelect::TogglePanel(engine::RectTransform* _panelRect, bool _value) {
    if (_panelRect) _panelRect->gameObject().setActive(_value);
}

// The panel's own active flag decides the new state, and the map and time preview take the
// opposite one. Listeners are told last, so they find showingBestTimes already updated.
void StageSelect::ToggleBestTimes() {
    if (!bestTimesPanel) return;
    bestTimesPanel->setActive(!bestTimesPanel->activeSelf());
    const bool shown = bestTimesPanel->activeSelf();
    if (mapPanel) mapPanel->setActive(!shown);
    if (yourTimePreviewText) yourTimePreviewText->gameObject().setActive(!shown);
    if (engine::Button* b = bestTimesButton.get()) {
        if (auto* img = b->gameObject().getComponent<engine::Image>())
            img->sprite = shown ? backSprite : bestTimesSprite;
        b->pressedSprite = shown ? backSprite_pressed : bestTimesSprite_pressed;
    }
    showingBestTimes = shown;
    OnToggleBestTimes.raise();
}

// Packs the edges as left, top, right, bottom: offsetMin (10, 20) with offsetMax (30, 40) gives
// (10, 40, 30, 20). ApplyMapPos unpacks the same order, and mapCords entries must use it too.
engine::Vec4 StageSelect::GetMapPos() const {
    const engine::RectTransform* r = map_RectTransform.get();
    if (!r) return engine::Vec4(0);
    return {r->offsetMin.x, r->offsetMax.y, r->offsetMax.x, r->offsetMin.y};
}

void StageSelect::ApplyMapPos(engine::Vec4 _pos) {
    if (engine::RectTransform* r = map_RectTransform.get()) {
        r->offsetMin = {_pos.x, _pos.w};
        r->offsetMax = {_pos.z, _pos.y};
    }
}

// currentPos is where the slide begins; a value that differs from the map's real place makes it
// jump there first.
void StageSelect::MoveMap(int lvlIndex, engine::Vec4 currentPos) {
    if (lvlIndex < 0 || lvlIndex >= static_cast<int>(mapCords.size())) {
        engine::log::error(gameObject().name + ": StageSelect: no map position (mapCords) for level " +
                           std::to_string(lvlIndex));
        return;
    }
    const engine::Vec4 target = mapCords[static_cast<std::size_t>(lvlIndex)];
    // Each update of the first tween starts a follower on the same value, so the panel settles a
    // moment after the first tween ends, always on the target.
    auto value = std::make_shared<engine::Vec4>(currentPos);
    // The closures share one heap value, which lives as long as any of them is still held by a
    // tween.
    auto get = [value] { return *value; };
    auto set = [value](engine::Vec4 v) { *value = v; };
    // Lets apply do nothing once this component is gone.
    engine::Ref<StageSelect> self(this);
    auto apply = [self, value] {
        if (self) self->ApplyMapPos(*value);
    };
    engine::tweens(engine())
        .tweenVec4(get, set, target, mapMoveSeconds)
        .ease(engine::Ease::OutCirc)
        .owner(gameObject())
        .onUpdate([this, get, set, target, apply] {
            apply();
            engine::tweens(engine())
                .tweenVec4(get, set, target, mapMoveSeconds)
                .ease(engine::Ease::OutCirc)
                .owner(gameObject())
                .onUpdate(apply);
        });
}

// PlaceFootprint dereferences the points, the prefabs and mapRT without testing them, so this has
// to return true first.
bool StageSelect::HasSegment(int _startIndex, int _endIndex) const {
    const int count = static_cast<int>(mapPoints.size());
    if (_startIndex < 0 || _endIndex < 0 || _startIndex >= count || _endIndex >= count ||
        !mapPoints[static_cast<std::size_t>(_startIndex)] ||
        !mapPoints[static_cast<std::size_t>(_endIndex)]) {
        engine::log::error(gameObject().name + ": StageSelect: no map points " + std::to_string(_startIndex) +
                           " and " + std::to_string(_endIndex) + " to draw footprints between");
        return false;
    }
    if (footprintPrefabs.size() < 2 || !footprintPrefabs[0] || !footprintPrefabs[1] || !mapRT) {
        engine::log::error(gameObject().name +
                           ": StageSelect: footprints need two footprintPrefabs and a mapRT");
        return false;
    }
    return true;
}

engine::GameObject* StageSelect::PlaceFootprint(int _startIndex, int _endIndex, int _i) {
    const engine::Vec3 s = MapPosition(*mapPoints[static_cast<std::size_t>(_startIndex)]);
    const engine::Vec3 e = MapPosition(*mapPoints[static_cast<std::size_t>(_endIndex)]);
    // Even prints use the first prefab and odd ones the second, matching the side they are placed
    // on below.
    engine::GameObject* made =
        engine().instantiate(*footprintPrefabs[static_cast<std::size_t>(_i % 2)].get(), &mapRT->gameObject());
    if (!made) return nullptr;
    // _i stays below footprintsBetweenPoints, so t runs from 0 to just short of 1, and the end
    // point is left for the next segment's first print.
    const float t = static_cast<float>(_i) / footprintsBetweenPoints;
    const engine::Vec2 along = engine::Vec2(e - s);
    const float length = std::hypot(along.x, along.y);
    // Two points at the same place have no direction; (0, 1) is used instead of dividing by zero.
    const engine::Vec2 d = length > 0 ? along / length : engine::Vec2(0, 1);
    // The footprint's up axis follows the trail; its right axis is (d.y, -d.x).
    made->transform().setLocalRotation(std::atan2(-d.x, d.y) * 180.0f / 3.14159265f);
    // For a trail along positive x, d is (1, 0): the angle is -90 degrees and right is (0, -1), so
    // with a positive offset even prints shift toward positive y and odd ones toward negative y.
    const engine::Vec2 right{d.y, -d.x};
    const float side = _i % 2 == 0 ? -footprintLateralOffset : footprintLateralOffset;
    const engine::Vec2 p = engine::Vec2(s) + along * t + right * side;
    if (engine::RectTransform* r = rectOf(*made)) r->setAnchoredPosition(p);
    ++footprints_;
    return made;
}

void StageSelect::DrawFootprintsBetween(int _startIndex, int _endIndex) {
    if (!HasSegment(_startIndex, _endIndex)) return;
    for (int i = 0; i < footprintsBetweenPoints; ++i)
        PlaceFootprint(_startIndex, _endIndex, i);
}

// Four points give the segments 0-1, 1-2 and 2-3; fewer than two give none.
void StageSelect::DrawFootprints() {
    for (int k = 0; k + 1 < static_cast<int>(mapPoints.size()); ++k)
        DrawFootprintsBetween(k, k + 1);
}

// Takes the list by value because the routine goes on after its caller has returned.
engine::Routine StageSelect::DrawByIntervals(std::vector<Segment> _segments) {
    for (const auto& [start, end] : _segments) {
        // One bad segment ends the whole trail here, whereas DrawFootprints skips it and goes on.
        if (!HasSegment(start, end)) co_return;
        for (int i = 0; i < footprintsBetweenPoints; ++i) {
            engine::GameObject* made = PlaceFootprint(start, end, i);
            engine::Image* img = made ? made->getComponent<engine::Image>() : nullptr;
            // A print without an Image can't fade, so it stays as made and costs no wait.
            if (!img) continue;
            img->color = {1, 1, 1, 0};
            // The print may be destroyed in mid-fade; both callbacks then find an empty reference.
            engine::Ref<engine::Image> shown(img);
            // Made before the wait: temporaries inside a co_await expression are not safe with every
            // compiler.
            const engine::TweenHandle fade =
                engine::tweens(engine())
                    .tweenColor([shown] { return shown ? shown->color : engine::Color{}; },
                                [shown](engine::Color c) {
                                    if (shown) shown->color = c;
                                },
                                {1, 1, 1, 1}, footprintFadeSeconds)
                    .owner(*made);
            // Each print finishes its fade before the next is made, so a segment takes about
            // footprintsBetweenPoints times footprintFadeSeconds.
            co_await engine::waitFor(fade);
        }
    }
}

void StageSelect::DrawFootprintsByIntervals() {
    std::vector<Segment> segments;
    for (int k = 0; k + 1 < static_cast<int>(mapPoints.size()); ++k)
        segments.push_back({k, k + 1});
    if (!segments.empty()) startRoutine(DrawByIntervals(std::move(segments)));
}

void StageSelect::DrawFootprintsByIntervalsBetween(int _startIndex, int _endIndex) {
    startRoutine(DrawByIntervals({{_startIndex, _endIndex}}));
}

void StageSelect::ClearSaveData() {
    SaveLoadManager::ClearSaveData(clearPassword, clearPasswordSetting);
    // Emptied whatever the outcome of the call, so another clear has to supply it again.
    clearPassword.clear();
}

} // namespace game
