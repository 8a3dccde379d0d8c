/*
 * Tests how clear times are written and how the level browser ChangeUI opens, pages and fills its
 * labels. The Browser fixture adds the browser's objects to the scene of test::StageSelectRig. A
 * test first puts cleared levels or times in the store and then calls open, because the opening
 * page and the times come from what the store holds by then. After that it pages with
 * PreviousLevel and NextLevel, or switches the map's view, and reads the fields.
 */
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/persistence/save_load_manager.h"
#include "game/ui/change_ui.h"
#include "game/ui/clear_time_text.h"
#include "stage_select_rig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using game::ChangeUI;
using game::SaveLoadManager;

namespace {

struct TimeCase {
    const char* name;
    float seconds;
    const char* text;
};

class ClearTimes : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ClearTimes, AreWrittenAsHoursMinutesSeconds) {
    EXPECT_EQ(game::ClearTimeText(GetParam().seconds), GetParam().text);
}

// The cases fit rounding to the millisecond and then dropping the fraction: 3725.9996 becomes
// 3726.000 and shows 01:02:06, while 59.9994 becomes 59.999 and shows 00:00:59. 90000 seconds are
// 25 hours, of which one is left after the whole day is dropped.
INSTANTIATE_TEST_SUITE_P(Board, ClearTimes,
                         ::testing::Values(TimeCase{"Zero", 0, "00:00:00"},
                                           TimeCase{"Minute", 83.4f, "00:01:23"},
                                           TimeCase{"RoundsUpToTheSecond", 3725.9996f, "01:02:06"},
                                           TimeCase{"StaysBelowHalfAMillisecond", 59.9994f, "00:00:59"},
                                           TimeCase{"DropsWholeDays", 90000, "01:00:00"},
                                           TimeCase{"NotANumber", std::nanf(""), "--:--:--"}),
                         [](const auto& p) { return std::string(p.param.name); });

// A browser over four levels, each with its page object and one map point.
struct Browser : ::testing::Test, test::StageSelectRig {
    // The pointers from here to preview are null until open fills them, and each further open
    // points them at new objects.
    engine::GameObject* ui = nullptr;
    ChangeUI* browser = nullptr;
    engine::Image *previous = nullptr, *next = nullptr;
    engine::Text *title = nullptr, *description = nullptr, *times = nullptr, *yourTime = nullptr,
                 *preview = nullptr;
    // The rig is a base class, so e and root exist before these two panels are made. Both stay in
    // place when open rebuilds the browser.
    engine::GameObject& mapView = e.createObject("MapView", &root);
    engine::GameObject& board = e.createObject("Board", &root);

    Browser() : StageSelectRig(4) {
        board.setActive(false);
        map.mapPanel = &mapView;
        map.bestTimesPanel = &board;
    }
    engine::Text* label(const char* name) { return &e.createObject(name, ui).addComponent<engine::Text>(); }
    // Builds the browser with the store as it stands and runs its first frame.
    void open() {
        // The pages, arrows and labels are children of ui and go with it. The map points of an
        // earlier call are children of the map and stay.
        if (ui) e.destroyNow(*ui);
        e.beginBatch();
        ui = &e.createObject("ChangeUI");
        browser = &ui->addComponent<ChangeUI>();
        browser->levelData.value = data;
        for (int i = 0; i < 4; ++i) {
            browser->niveles.push_back(&e.createObject("Page" + std::to_string(i), ui));
            // Level i has its point at (100 * i, 10), which is where the gating test looks for the
            // cursor: level 2 at (200, 10).
            browser->pointGroups.push_back({{&point("P" + std::to_string(i), {100.0f * i, 10}, 0,
                                                    game::FlowHierarchy::RoomGroup, true)}});
        }
        previous = &e.createObject("Previous", ui).addComponent<engine::Image>();
        next = &e.createObject("Next", ui).addComponent<engine::Image>();
        browser->arrowPreviousImage = previous;
        browser->arrowNextImage = next;
        browser->titleText = title = label("Title");
        browser->descriptionText = description = label("Description");
        browser->timesText = times = label("Times");
        browser->yourTimeText = yourTime = label("YourTime");
        browser->yourTimePreviewText = preview = label("Preview");
        e.endBatch();
        frames(1);
    }
    void clear(std::set<int> levels) {
        // Marks the store as played before. The first run test leaves this call out so that its
        // board is seeded.
        store.setInt("playedBefore", 1);
        for (int i : levels)
            SaveLoadManager::SetLevelCleared("lvl" + std::to_string(i));
    }
    // Which pages show the next arrow, browsing back from the opening page to level 0.
    std::vector<bool> nextArrowFromLevel0() {
        while (browser->currentLevel > 0)
            browser->PreviousLevel();
        std::vector<bool> shown;
        // Stops after the first page without a next arrow, so a false can only be the last entry.
        // Two clears give true, true, false.
        for (int i = 0; i < 4; ++i) {
            shown.push_back(next->enabled());
            if (!next->enabled()) break;
            browser->NextLevel();
        }
        return shown;
    }
};

} // namespace

// The browser opens on the first level not yet cleared, or on the last one if all are. How far the
// next arrow leads depends on the number of clears instead: with 0 and 2 cleared it opens on level
// 1, yet paging goes on to level 2.
TEST_F(Browser, GatingFollowsTheClearedLevels) {
    struct Case {
        std::set<int> cleared;
        int opens;
        std::vector<bool> nextShown; // from level 0 until the arrow hides
    };
    const std::vector<Case> cases = {{{}, 0, {false}},
                                     {{0, 1}, 2, {true, true, false}},
                                     {{0, 2}, 1, {true, true, false}},
                                     {{0, 1, 2, 3}, 3, {true, true, true, false}}};
    for (const Case& c : cases) {
        // All cases share one store, so the clears of the case before must go first.
        store.deleteAll();
        clear(c.cleared);
        open();
        SCOPED_TRACE(c.cleared.size());
        EXPECT_EQ(browser->currentLevel, c.opens);
        EXPECT_EQ(map.levelToLoadIndex, c.opens);
        EXPECT_EQ(cursorAt(), engine::Vec3(100.0f * c.opens, 10, 0));
        EXPECT_EQ(nextArrowFromLevel0(), c.nextShown);
    }
}

TEST_F(Browser, AHiddenArrowCannotBeChosenByKeysEither) {
    clear({0});
    open();
    ASSERT_EQ(browser->currentLevel, 1); // the last page a single clear opens
    // Added after the browser opened, so it is the paging below that must find the button and
    // switch it along with the image.
    auto& nextButton = next->gameObject().addComponent<engine::Button>();
    browser->PreviousLevel();
    EXPECT_TRUE(nextButton.enabled());
    browser->NextLevel();
    EXPECT_FALSE(next->enabled());
    EXPECT_FALSE(nextButton.enabled());
}

TEST_F(Browser, PagingShowsOnlyTheLevelsPageAndItsTexts) {
    clear({0, 1, 2});
    open();
    ASSERT_EQ(browser->currentLevel, 3);
    browser->PreviousLevel();
    EXPECT_EQ(title->text, "Level 2");
    EXPECT_EQ(description->text, "About level 2");
    EXPECT_TRUE(browser->niveles[2]->activeSelf());
    EXPECT_FALSE(browser->niveles[3]->activeSelf());
    EXPECT_TRUE(previous->enabled());
    browser->PreviousLevel();
    browser->PreviousLevel();
    EXPECT_FALSE(previous->enabled());
    browser->PreviousLevel(); // nothing before level 0
    EXPECT_EQ(browser->currentLevel, 0);
}

// The times to beat are given as 300 and 240 and come out fastest first, with dashes on the third
// line. Once they are deleted, a second open leaves the board empty, because the first one ended
// the first playthrough.
TEST_F(Browser, TheFirstRunSeedsTheBoardOnce) {
    data->levels[0].timesToBeat = {300, 240};
    open();
    EXPECT_EQ(times->text, "00:04:00\n00:05:00\n--:--:--");
    EXPECT_EQ(yourTime->text, "00:04:00");
    EXPECT_EQ(preview->text, "00:04:00");
    EXPECT_FALSE(SaveLoadManager::ItsTheFirstPlaythrough());
    SaveLoadManager::DeleteTimesForLevel("lvl0");
    open();
    EXPECT_EQ(times->text, "--:--:--\n--:--:--\n--:--:--");
}

TEST_F(Browser, OneTimeFillsOneLineAndNoLastTimeShowsDashes) {
    clear({});
    store.setFloat("lvl0_time[0]", 83.4f);
    // A last time of -1 means there is none.
    store.setFloat("lvl0_lastTime", -1);
    open();
    EXPECT_EQ(times->text, "00:01:23\n--:--:--\n--:--:--");
    EXPECT_EQ(yourTime->text, "--:--:--");
    EXPECT_EQ(preview->text, "--:--:--");
}

TEST_F(Browser, TheBestTimesViewTitlesTheBoardAndHidesTheDescription) {
    clear({});
    open();
    map.ToggleBestTimes();
    EXPECT_EQ(title->text, "PUNTAJES ALTOS");
    EXPECT_FALSE(description->gameObject().activeSelf());
    EXPECT_FALSE(mapView.activeSelf());
    // The second call goes back to the map view, and the title and description must return with
    // it.
    map.ToggleBestTimes();
    EXPECT_EQ(title->text, "Level 0");
    EXPECT_TRUE(description->gameObject().activeSelf());
}
