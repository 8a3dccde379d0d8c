/*
 * Runs the save functions of SaveLoadManager against a preference store in a temporary folder. A
 * test fills the store through raw keys or through the manager, calls an operation, then compares
 * the manager's getters, the raw entries and the log. The key spellings and log texts are
 * therefore part of what is pinned here. The tests fix these rules: a level keeps its three
 * fastest times in ascending order, while its last time, cleared mark, room count and assisted
 * time live in entries of their own. Each test starts with its own fixture, so nothing stored
 * carries over between tests.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/save_load_manager.h"
#include "tests/engine/prefs/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using game::SaveLoadManager;

namespace {

// Members are built in this order and destroyed in reverse: the folder must exist before the store
// takes its path, and the engine that owns the store goes before the folder does.
struct SavedProgress : ::testing::Test {
    test::TempFolder folder;
    engine::Engine e;
    // The engine owns the store through the unique_ptr, so this reference is good for as long as
    // `e` lives. The manager's functions are given no store, yet their effects are read back
    // through this one.
    engine::Prefs& store = e.addSystem(std::make_unique<engine::Prefs>(folder.path));
    engine::LogCapture log;

    // Writes the keys directly, past the manager, so a test can also store values the manager
    // refuses, such as NaN. Times go in as given, unsorted: {10, 20} for nivel1 becomes
    // nivel1_time[0] = 10 and nivel1_time[1] = 20.
    void storeTimes(const std::string& level, const std::vector<float>& times) {
        for (std::size_t i = 0; i < times.size(); ++i)
            store.setFloat(level + "_time[" + std::to_string(i) + "]", times[i]);
    }
    // Every stored best time of the level, by its key.
    std::vector<float> keptTimes(const std::string& level) {
        std::vector<float> out;
        // Looks at four slots although three times are kept, so a fourth entry left behind would
        // show up and fail the comparison.
        for (int i = 0; i < 4; ++i)
            if (store.hasKey(level + "_time[" + std::to_string(i) + "]"))
                out.push_back(store.getFloat(level + "_time[" + std::to_string(i) + "]"));
        return out;
    }
    // Keeps the texts and drops the kinds, so a test can compare the whole sequence of messages at
    // once.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            out.push_back(l.text);
        return out;
    }
};

} // namespace

TEST_F(SavedProgress, ANewTimeTakesItsPlaceAmongTheThreeBest) {
    struct Case {
        std::vector<float> stored;
        float added;
        std::vector<float> best;
    };
    // 15 goes between 10 and 20 and pushes 30 out, while 40 is slower than all three and leaves
    // them as they were. With fewer than three stored, nothing is pushed out.
    const std::vector<Case> cases = {
        {{10, 20, 30}, 15, {10, 15, 20}},
        {{10, 20, 30}, 40, {10, 20, 30}},
        {{10}, 5, {5, 10}},
        {{}, 95.5f, {95.5f}},
    };
    for (const auto& c : cases) {
        // Without this the times of one case would compete with those of the next.
        store.deleteAll();
        storeTimes("nivel1", c.stored);
        SaveLoadManager::SaveLevelTime("nivel1", c.added);
        EXPECT_EQ(keptTimes("nivel1"), c.best) << c.added;
        // The last time is stored even when it misses the best three, as 40 does in the second
        // case.
        EXPECT_EQ(store.getFloat("nivel1_lastTime"), c.added);
        EXPECT_EQ(SaveLoadManager::GetLastLevelTime("nivel1"), c.added);
    }
}

TEST_F(SavedProgress, SavingTimesLogsThemBeforeAndAfter) {
    SaveLoadManager::SaveLevelTime("tutorial", 95.5f);
    SaveLoadManager::SaveLevelTime("tutorial", 12);
    // Each save logs the times it found, then the times it leaves. The first save finds none,
    // hence the two different messages about emptiness; the second finds the 95.5 of the first and
    // puts 12 ahead of it.
    EXPECT_EQ(lines(), (std::vector<std::string>{"No previous times loaded", "tutorial times:  <empty>",
                                                 "tutorial new times: 95.5", "tutorial times: 95.5",
                                                 "tutorial new times: 12, 95.5"}));
    EXPECT_EQ(store.getFloat("tutorial_time[0]"), 12.f);
    EXPECT_EQ(store.getFloat("tutorial_time[1]"), 95.5f);
}

TEST_F(SavedProgress, SeedingStoresTheTimesToBeatOnce) {
    std::vector<game::Level> levels(2);
    levels[0].sceneName = "nivel1";
    levels[0].timesToBeat = {300, 240};
    levels[1].sceneName = "nivel2";
    EXPECT_TRUE(SaveLoadManager::ItsTheFirstPlaythrough());
    SaveLoadManager::SaveTimesToBeat(levels);
    EXPECT_EQ(log.lines().front().text, "Saving times to beat");
    // The seeds are given slowest first and come back sorted. The second level has no times to
    // beat, so its list stays empty.
    EXPECT_EQ(SaveLoadManager::GetLevelTimes("nivel1"), (std::vector<float>{240, 300}));
    // With no last time stored yet, seeding supplies one: 240, the fastest seed.
    EXPECT_EQ(SaveLoadManager::GetLastLevelTime("nivel1"), 240.f);
    EXPECT_TRUE(SaveLoadManager::GetLevelTimes("nivel2").empty());
    // Seeding also sets this flag, which is what turns ItsTheFirstPlaythrough false.
    EXPECT_EQ(store.getInt("playedBefore"), 1);
    EXPECT_FALSE(SaveLoadManager::ItsTheFirstPlaythrough());
}

// A level can be cleared before the map is first visited (started directly); the seeds join its board
// but the last time stays the one the player made.
TEST_F(SavedProgress, SeedingAfterAClearKeepsThePlayersLastTime) {
    std::vector<game::Level> levels(1);
    levels[0].sceneName = "tutorial";
    levels[0].timesToBeat = {75, 100, 130};
    // The clear has to come before the seeding: it is the last time already in the store that
    // seeding must leave alone.
    SaveLoadManager::SaveLevelTime("tutorial", 30.5f);
    SaveLoadManager::SaveTimesToBeat(levels);
    // Four times compete for three places: 30.5, 75, 100 and 130, so the slowest seed drops out.
    EXPECT_EQ(SaveLoadManager::GetLevelTimes("tutorial"), (std::vector<float>{30.5f, 75, 100}));
    EXPECT_EQ(SaveLoadManager::GetLastLevelTime("tutorial"), 30.5f);
}

TEST_F(SavedProgress, DeletingTimesKeepsTheLastTimeTheClearAndTheProgress) {
    storeTimes("nivel1", {10, 20});
    // Written by hand because storeTimes fills the numbered slots and leaves the last time alone.
    store.setFloat("nivel1_lastTime", 20);
    SaveLoadManager::SetLevelCleared("nivel1");
    SaveLoadManager::SetVisitedRoomsForLevel("nivel1", 4);
    SaveLoadManager::DeleteTimesForLevel("nivel1");
    EXPECT_TRUE(SaveLoadManager::GetLevelTimes("nivel1").empty());
    EXPECT_EQ(SaveLoadManager::GetLastLevelTime("nivel1"), 20.f);
    EXPECT_TRUE(SaveLoadManager::LevelWasAlreadyCleared("nivel1"));
    EXPECT_EQ(SaveLoadManager::GetVisitedRoomsForLevel("nivel1"), 4);
}

TEST_F(SavedProgress, AWrongClearPasswordDeletesNothing) {
    SaveLoadManager::SetLevelCleared("nivel1");
    SaveLoadManager::SaveLevelTime("nivel1", 50);
    store.setInt("playedBefore", 1);
    // A copy of every entry, so a wrong password that changed even one of them would fail the
    // comparison.
    const auto before = store.entries();
    log.clear();

    // The comparison is exact: different case, a dropped character or a trailing space each count
    // as wrong.
    for (const char* wrong : {"", "R7QWZ3", "r7qwz", "r7qwz3 "})
        SaveLoadManager::ClearSaveData(wrong, "r7qwz3");
    EXPECT_EQ(store.entries(), before);
    EXPECT_EQ(log.count("Wrong password. Did you really mean to clear the save data?"), 4);

    SaveLoadManager::ClearSaveData("r7qwz3", "r7qwz3");
    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(log.contains("Save data cleared"));
    EXPECT_TRUE(SaveLoadManager::ItsTheFirstPlaythrough());
    // The password must not reach the log, whether the attempt failed or succeeded. The lines
    // searched go back to the clear() above, so they cover both.
    for (const auto& l : log.lines())
        EXPECT_EQ(l.text.find("r7qwz3"), std::string::npos) << l.text;
}

TEST_F(SavedProgress, VisitsAndClearsUseTheirOwnKeys) {
    EXPECT_EQ(SaveLoadManager::GetVisitedLevel("nivel1"), 0);
    SaveLoadManager::SetVisitedRoomsForLevel("nivel1", 6);
    // Storing the room count also marks the level as visited, under the bare level name.
    EXPECT_EQ(store.getInt("nivel1"), 1);
    EXPECT_EQ(store.getInt("nivel1_rooms"), 6);
    SaveLoadManager::SetVisitedRoomsForLevel("nivel1",
                                             3); // stored as given: the flow controller only raises it
    EXPECT_EQ(SaveLoadManager::GetVisitedRoomsForLevel("nivel1"), 3);

    // A stored 0 reads as not cleared, so the value decides and not the presence of the key.
    store.setInt("nivel1_cleared", 0);
    EXPECT_FALSE(SaveLoadManager::LevelWasAlreadyCleared("nivel1"));
    SaveLoadManager::SetLevelCleared("nivel1");
    EXPECT_EQ(store.getInt("nivel1_cleared"), 1);
    EXPECT_TRUE(SaveLoadManager::LevelWasAlreadyCleared("nivel1"));
    // -1 means that no time is stored. It cannot be mistaken for a clear time, since saving
    // refuses -1.
    EXPECT_EQ(SaveLoadManager::GetLastLevelTime("nivel2"), -1.f);
}

// Each save that changes several entries writes the store once, so a kill keeps all of it or none.
TEST_F(SavedProgress, EverySaveOfSeveralEntriesIsOneWrite) {
    struct Case {
        const char* name;
        std::function<void()> save;
    };
    std::vector<game::Level> levels(2);
    levels[0].sceneName = "nivel1";
    levels[0].timesToBeat = {300, 240};
    levels[1].sceneName = "nivel2";
    levels[1].timesToBeat = {90};
    // The seeding case captures `levels` by reference, so the list must be declared before the
    // cases and stay alive while they run.
    const std::vector<Case> cases = {
        {"a clear", [] { SaveLoadManager::SaveClear("nivel1", 26.5f); }},
        {"a time", [] { SaveLoadManager::SaveLevelTime("nivel1", 26.5f); }},
        {"progress", [] { SaveLoadManager::SetVisitedRoomsForLevel("nivel1", 3); }},
        {"seeding", [&] { SaveLoadManager::SaveTimesToBeat(levels); }},
        {"deleting times", [] { SaveLoadManager::DeleteTimesForLevel("nivel1"); }},
    };
    for (const Case& c : cases) {
        store.deleteAll();
        // Gives each operation several entries to change: 26.5 among 10, 30 and 40 shifts two
        // slots and drops 40, and the deletion has three entries to remove.
        storeTimes("nivel1", {10, 30, 40});
        // Taken after the setup, because deleteAll and setFloat may add to the count themselves.
        const int before = store.writes();
        c.save();
        EXPECT_EQ(store.writes(), before + 1) << c.name;
    }
    // The loop counts writes; this part checks that a single clear stores the best time, the
    // cleared mark and the last time together.
    store.deleteAll();
    SaveLoadManager::SaveClear("nivel1", 26.5f);
    EXPECT_EQ(keptTimes("nivel1"), (std::vector<float>{26.5f}));
    EXPECT_TRUE(SaveLoadManager::LevelWasAlreadyCleared("nivel1"));
    EXPECT_EQ(SaveLoadManager::GetLastLevelTime("nivel1"), 26.5f);
}

TEST_F(SavedProgress, TimesThatAreNotFiniteAreNeitherSavedNorRead) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (float wrong : {nan, inf, -inf, -1.f}) {
        log.clear();
        SaveLoadManager::SaveLevelTime("nivel1", wrong);
        EXPECT_TRUE(store.entries().empty());
        // Stops the test here if the count is wrong, since the next lines index the first message.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].kind, engine::LogKind::Error);
        EXPECT_NE(log.lines()[0].text.find("is not a clear time; nothing saved"), std::string::npos);
    }
    // The raw keys let bad values in, as a damaged store might hold them; reading then skips each
    // one, names it in the log and keeps the valid 10.
    storeTimes("nivel1", {10, nan, -inf});
    log.clear();
    EXPECT_EQ(SaveLoadManager::GetLevelTimes("nivel1"), (std::vector<float>{10}));
    EXPECT_TRUE(log.contains("Saved time nivel1_time[1] is nan, not a time; skipped"));
    EXPECT_TRUE(log.contains("Saved time nivel1_time[2] is -inf, not a time; skipped"));
    SaveLoadManager::SaveLevelTime("nivel1", 5);
    // Saving rewrites the slots from the valid times, so 5 and 10 take the first two and the -inf
    // in the third is gone.
    EXPECT_EQ(keptTimes("nivel1"), (std::vector<float>{5, 10}));
}

TEST_F(SavedProgress, AnAssistedTimeIsMarkedAndNeverTakesTheBestTimesPlace) {
    storeTimes("nivel1", {40, 50});
    // The result tells whether this clear is a new best unassisted time. 12 beats the stored 40,
    // but the assist makes the answer false and keeps it off the list.
    EXPECT_FALSE(SaveLoadManager::SaveClear("nivel1", 12, true));
    EXPECT_EQ(keptTimes("nivel1"), (std::vector<float>{40, 50}));
    EXPECT_EQ(SaveLoadManager::GetAssistedTime("nivel1"), 12);
    EXPECT_EQ(SaveLoadManager::GetLastLevelTime("nivel1"), 12);
    EXPECT_TRUE(SaveLoadManager::LastTimeWasAssisted("nivel1"));
    EXPECT_TRUE(SaveLoadManager::LevelWasAlreadyCleared("nivel1"));

    EXPECT_FALSE(SaveLoadManager::SaveClear("nivel1", 20, true)); // slower: the assisted time stays
    EXPECT_EQ(SaveLoadManager::GetAssistedTime("nivel1"), 12);

    EXPECT_FALSE(SaveLoadManager::SaveClear("nivel1", 45)); // among the best, not the fastest
    EXPECT_TRUE(SaveLoadManager::SaveClear("nivel1", 30));  // the fastest unassisted time
    // 45 pushed out 50, then 30 went to the front, which leaves 30, 40 and 45.
    EXPECT_EQ(keptTimes("nivel1"), (std::vector<float>{30, 40, 45}));
    // An unassisted clear removes the mark from the last time, while the assisted time of 12 stays
    // stored beside it.
    EXPECT_FALSE(SaveLoadManager::LastTimeWasAssisted("nivel1"));
    EXPECT_EQ(SaveLoadManager::GetAssistedTime("nivel1"), 12);
}

TEST_F(SavedProgress, TheFirstUnassistedClearIsTheBestAndAnEqualTimeIsNot) {
    EXPECT_EQ(SaveLoadManager::GetAssistedTime("nivel2"), -1);
    EXPECT_TRUE(SaveLoadManager::SaveClear("nivel2", 30));
    // A new best must be strictly faster, so a second 30 does not count.
    EXPECT_FALSE(SaveLoadManager::SaveClear("nivel2", 30));
    EXPECT_FALSE(SaveLoadManager::SaveClear("nivel2", std::numeric_limits<float>::quiet_NaN()));
}
