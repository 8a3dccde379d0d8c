/*
 * Runs the stage-select map frame by frame and checks what taps, map moves, the best-times toggle,
 * save clearing and footprint drawing leave behind. Tests tap through StageSelectButton::Select
 * and read the outcome from the map's fields, the captured log and the static
 * FlowController::static_roomIndexToGo, where -1 means that no room has been chosen. The timing
 * tests depend on frames of 1/60 s, so their frame counts stand for seconds. Trail builds on the
 * Map fixture, adding a left and a right footprint template and helpers to place points and
 * collect the footprints drawn between them.
 */
#include "engine/content/json_template.h"
#include "engine/content/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/register_ui.h"
#include "stage_select_rig.h"

#include <gtest/gtest.h>

using game::FlowController;
using game::FlowHierarchy;
using game::StageSelectButton;

namespace {

struct Map : ::testing::Test, test::StageSelectRig {
    // Level 1 is selected up front, so the group indexes given to the points are looked up among
    // the groups of lvl1.
    Map() : StageSelectRig(2) {
        map.SetLevelToGo(1);
        frames(1);
    }
};

// Shared by the tests that expect this message and those that expect its absence. If the wording
// in the game changes, the positive checks fail and show that the negative ones no longer prove
// anything.
constexpr const char* loadsGroupB =
    "Loading level. Scene name: lvl1 Level title: Level 1, on room group Group B";

} // namespace

// The first tap moves the cursor to the point and picks the group, and the second one opens the
// level. Group index 1 leads to room index 2, because the stored room is the first one of the
// group and not the group's own index.
TEST_F(Map, ASecondTapWithinHalfASecondOpensTheLevelAtTheGroupsFirstRoom) {
    StageSelectButton& b = point("B", {300, 120}, 1, FlowHierarchy::RoomGroup, true);
    b.Select();
    EXPECT_EQ(cursorAt(), engine::Vec3(300, 120, 0));
    EXPECT_EQ(map.roomGroupToLoadIndex, 1);
    EXPECT_EQ(FlowController::static_roomIndexToGo, -1);
    EXPECT_FALSE(logged(loadsGroupB));
    // The limit is 30 frames at 60 per second. This test stays just under it with 29 and the next
    // one goes just over it with 32, so neither depends on how the frame times round at exactly
    // half a second.
    frames(29); // 0.48 s
    b.Select();
    EXPECT_TRUE(logged(loadsGroupB));
    EXPECT_EQ(FlowController::static_roomIndexToGo, 2);
}

TEST_F(Map, ATapAfterHalfASecondCountsAsAFirstTapAgain) {
    StageSelectButton& b = point("B", {300, 120}, 1, FlowHierarchy::RoomGroup, true);
    b.Select();
    frames(32); // 0.53 s
    // The count is already back at 0 before the second tap, so it runs out as frames pass and does
    // not wait for the next Select to notice the delay.
    EXPECT_EQ(b.tapCount, 0);
    b.Select();
    EXPECT_EQ(b.tapCount, 1);
    EXPECT_FALSE(logged(loadsGroupB));
    EXPECT_EQ(FlowController::static_roomIndexToGo, -1);
}

// Taps go a, b, a, b, b with no frames between them, so the time limit plays no part. Only the
// final pair hits the same point twice in a row, and that pair is what opens the level.
TEST_F(Map, TappingAnotherPointCancelsTheFirstPointsCount) {
    StageSelectButton& a = point("A", {100, 100}, 0, FlowHierarchy::RoomGroup, true);
    StageSelectButton& b = point("B", {300, 120}, 1, FlowHierarchy::RoomGroup, true);
    a.Select();
    b.Select();
    EXPECT_EQ(a.tapCount, 0);
    a.Select(); // a first tap again: nothing opens
    EXPECT_EQ(FlowController::static_roomIndexToGo, -1);
    b.Select(); // b's count was reset by a: a first tap too
    EXPECT_EQ(FlowController::static_roomIndexToGo, -1);
    b.Select();
    EXPECT_TRUE(logged(loadsGroupB));
}

// Two taps are sent so that the point gets as far as opening its group. Index 2 lies past the last
// group of lvl1, so the message is logged and the room index keeps its -1.
TEST_F(Map, AGroupIndexBeyondTheLevelsGroupsLoadsNothing) {
    StageSelectButton& c = point("C", {500, 120}, 2, FlowHierarchy::RoomGroup, true);
    c.Select();
    c.Select();
    EXPECT_TRUE(
        logged("ERROR: Este punto tiene un indice mayor al del ultimo room group del nivel. Revisa la "
               "LevelData y asegurate de que el numero de puntos sea igual al numero de room groups"));
    EXPECT_EQ(FlowController::static_roomIndexToGo, -1);
}

TEST_F(Map, AnOutOfRangeLevelIsRefusedAndTheSelectionStays) {
    map.SetLevelToGo(7);
    EXPECT_EQ(map.levelToLoadIndex, 1);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(map.selectedLevel, nullptr);
    EXPECT_EQ(map.selectedLevel->sceneName, "lvl1");
    map.MoveMap(7, map.GetMapPos()); // no mapCords entry: skipped
    // Half a second of frames gives a wrongly started move time to show before the position is
    // compared with the starting corners.
    frames(30);
    EXPECT_EQ(map.GetMapPos(), engine::Vec4(-50, 50, 50, -50));
}

// With false as its last argument the point acts on a single tap, unlike the room group points
// above. Going back empties the panel but chooses no room.
TEST_F(Map, ABackButtonEmptiesTheRoomsPanel) {
    engine::GameObject& rooms = e.createObject("Rooms", &root);
    map.roomsPanel = &rooms.addComponent<engine::RectTransform>();
    e.createObject("Room0", &rooms);
    e.createObject("Room1", &rooms);
    point("Back", {0, 0}, -1, FlowHierarchy::Room, false).Select();
    // The children are counted after a frame has run, so the panel may put off their removal until
    // then.
    frames(1);
    EXPECT_TRUE(rooms.children().empty());
    EXPECT_EQ(FlowController::static_roomIndexToGo, -1);
}

// The fixture has level 1 selected, so finding 0 in levelToLoadIndex shows that the button's own
// index replaced it. Room index 0 instead of -1 shows that the level was opened and not just
// selected.
TEST_F(Map, ASingleTapLevelButtonOpensTheLevelAtItsFirstRoomWhenSelectingALevelLoadsIt) {
    map.selectLevelOnly = true;
    point("Play", {0, 0}, 0, FlowHierarchy::Level, false).Select();
    EXPECT_EQ(map.levelToLoadIndex, 0);
    EXPECT_EQ(FlowController::static_roomIndexToGo, 0);
}

// After 6 frames (0.1 s) the map must not have arrived yet, and after 46 (about 0.77 s) it must be
// there. The final comparison has no tolerance, so the move has to end on the target corners and
// not merely close to them.
TEST_F(Map, TheMapSettlesOnTheLevelsCorners) {
    map.MoveMap(1, map.GetMapPos());
    frames(6);
    const engine::Vec4 midway = map.GetMapPos();
    EXPECT_NE(midway, engine::Vec4(-100, 500, 900, 0));
    frames(40);
    EXPECT_EQ(map.GetMapPos(), engine::Vec4(-100, 500, 900, 0));
}

// The button shows where the next press leads: the back sprite while the times are up, the times
// sprite while the map is up.
TEST_F(Map, TheBestTimesToggleSwapsThePanelsAndTheButtonArt) {
    engine::GameObject& mapView = e.createObject("MapView", &root);
    engine::GameObject& board = e.createObject("Board", &root);
    board.setActive(false);
    engine::GameObject& toggle = e.createObject("Toggle", &root);
    auto& art = toggle.addComponent<engine::Image>();
    map.bestTimesButton = &toggle.addComponent<engine::Button>();
    map.mapPanel = &mapView;
    map.bestTimesPanel = &board;
    map.backSprite.name = "back";
    // Sprites compare by their region, so different widths are needed to make these two count as
    // different.
    map.backSprite.rect.w = 1;
    map.bestTimesSprite.name = "times";
    map.bestTimesSprite.rect.w = 2;
    int raised = 0;
    // The event is static and outlives this test, while the handler holds a reference to a local
    // counter. It has to be removed before the counter goes out of scope, or a later toggle would
    // write to a dead variable.
    const auto id = game::StageSelect::OnToggleBestTimes.add([&raised] { ++raised; });
    map.ToggleBestTimes();
    EXPECT_TRUE(map.IsShowingBestTimes());
    EXPECT_FALSE(mapView.activeSelf());
    EXPECT_EQ(art.sprite.name, "back");
    map.ToggleBestTimes();
    EXPECT_FALSE(map.IsShowingBestTimes());
    EXPECT_TRUE(mapView.activeSelf());
    EXPECT_EQ(art.sprite.name, "times");
    EXPECT_EQ(raised, 2);
    game::StageSelect::OnToggleBestTimes.remove(id);
}

// The typed password is cleared after a failed attempt too, and the log is searched to make sure
// that it was not written there.
TEST_F(Map, AWrongClearPasswordDeletesNothingAndIsForgotten) {
    store.setInt("lvl0_cleared", 1);
    map.clearPassword = "guess";
    map.ClearSaveData();
    EXPECT_TRUE(store.hasKey("lvl0_cleared"));
    EXPECT_TRUE(map.clearPassword.empty());
    for (const auto& l : log.lines())
        EXPECT_EQ(l.text.find("guess"), std::string::npos) << l.text;
}

// Footprints: two templates, one per foot.
struct Trail : Map {
    engine::TypeRegistry registry;
    Trail() {
        // The UI types must be registered before the templates are built, since those refer to
        // RectTransform and Image by name.
        engine::registerUi(registry);
        for (const char* foot : {"Left", "Right"}) {
            engine::TemplateRef ref;
            ref.value = std::make_shared<engine::JsonTemplate>(
                "footprint",
                std::vector<engine::Json>{
                    {{"name", foot}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}},
                registry, nullptr);
            // Left goes in first, so footprints with an even index come from the left template.
            map.footprintPrefabs.push_back(ref);
        }
    }
    // The map points are children of the same object, so footprints are told apart by name. The
    // pointers are valid only until the footprints are destroyed.
    std::vector<engine::GameObject*> footprints() const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* c : mapObject.children())
            if (c->name == "Left" || c->name == "Right") out.push_back(c);
        return out;
    }
    void addPoint(engine::Vec2 at) {
        engine::GameObject& o = e.createObject("P", &mapObject);
        o.addComponent<engine::RectTransform>().setAnchoredPosition(at);
        map.mapPoints.push_back(&o);
    }
};

// Six steps over 600 units are 100 apart: x runs 0, 100 and so on to 500, leaving the point at 600
// free. Each foot sits 20 units to its side of the line, and both are turned by -90 degrees to
// face right.
TEST_F(Trail, SixFootprintsAlternateFeetAndSidesAndStopShortOfTheNextPoint) {
    addPoint({0, 0});
    addPoint({600, 0});
    map.DrawFootprintsBetween(0, 1);
    const auto made = footprints();
    ASSERT_EQ(made.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(made[i]->name, i % 2 == 0 ? "Left" : "Right");
        const engine::Vec3 at = game::StageSelect::MapPosition(*made[i]);
        EXPECT_NEAR(at.x, 100.0f * i, 1e-3f);
        // Walking right, the left foot is above the line.
        EXPECT_NEAR(at.y, i % 2 == 0 ? 20.0f : -20.0f, 1e-3f);
        EXPECT_NEAR(made[i]->transform().localRotation(), -90.0f, 1e-3f);
    }
}

// A trail of n points has n - 1 segments of six footprints: 1 point gives 0, 3 points give 2 * 6 =
// 12.
TEST_F(Trail, EveryPairOfPointsGetsASegment) {
    struct Case {
        int points;
        std::size_t footprints;
    };
    for (const Case c : {Case{1, 0}, Case{3, 12}}) {
        // Removes the previous case's footprints at once so that they don't add to this count. The
        // loop walks a copied list, so destroying children doesn't disturb it.
        for (engine::GameObject* f : footprints())
            e.destroyNow(*f);
        map.mapPoints.clear();
        for (int i = 0; i < c.points; ++i)
            addPoint({100.0f * i, 50.0f * i});
        map.DrawFootprints();
        EXPECT_EQ(footprints().size(), c.footprints) << c.points << " points";
    }
}

// One footprint exists after the first frame and six after 61 frames, about a second. By then the
// last one has also finished fading in, with its alpha at 1.
TEST_F(Trail, FadedFootprintsComeOneAtATime) {
    addPoint({0, 0});
    addPoint({0, 600});
    map.DrawFootprintsByIntervals();
    frames(1);
    EXPECT_EQ(footprints().size(), 1u);
    frames(60);
    ASSERT_EQ(footprints().size(), 6u);
    EXPECT_EQ(footprints().back()->getComponent<engine::Image>()->color.a, 1.0f);
}
