/*
 * Runs the designer commands that save, list and delete a level's test times against a temporary
 * save folder. After a command the tests read the stored entries, or the raw files, back from that
 * folder, so they see what reached the disk and not what the command reported.
 */
#include "engine/prefs/prefs.h"
#include "tests/engine/prefs/temp_folder.h"
#include "tool_fixture.h"

namespace {

struct SavedProgressTools : test::ToolTest {
    test::TempFolder saves;

    // Adds the temporary folder to the arguments, so the command works there and not on the
    // default save location.
    int runOnSaves(std::vector<std::string> args) {
        args.insert(args.end(), {"--save-dir", saves.path.string()});
        return run(args);
    }
    // Opens the store anew on each call, so it holds what the last command left on disk.
    engine::PrefMap entries() const { return engine::Prefs(saves.path).entries(); }
};

} // namespace

// The wrong entries include the right one in capitals, so case matters. The correct password
// removes the best time but keeps the last time, which leaves one of the two entries.
TEST_F(SavedProgressTools, AWrongPasswordDeletesNothing) {
    ASSERT_EQ(runOnSaves({"TestSaveClearedLevel", "--scene", "tutorial", "--time", "80"}), 0);
    const auto before = entries();
    ASSERT_EQ(before.size(), 2u); // the best time and the last time, no clear

    // The setting comes from the scene's LevelTimer, so the built-in default is wrong here.
    for (const char* wrong : {"r7qwz3", "ABC123", ""}) {
        EXPECT_EQ(runOnSaves({"DeleteTimesForThisLevel", "--scene", "tutorial", "--password", wrong}), 1);
        EXPECT_EQ(lines(), std::vector<std::string>{
                               "Wrong password. Did you really mean to clear this level's times?"});
    }
    EXPECT_EQ(entries(), before);

    EXPECT_EQ(runOnSaves({"DeleteTimesForThisLevel", "--scene", "tutorial", "--password", "abc123"}), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"Times deleted for tutorial"});
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_TRUE(entries().count("tutorial_lastTime"));
}

// The first save takes its time from the scene, 61.5, and the second from the flag. Saving test
// times must not mark the level as cleared.
TEST_F(SavedProgressTools, SavingAndLoadingTestTimes) {
    ASSERT_EQ(runOnSaves({"TestSaveClearedLevel", "--scene", "tutorial"}), 0); // the scene's timeToSave
    ASSERT_EQ(runOnSaves({"TestSaveClearedLevel", "--scene", "tutorial", "--time", "42.25"}), 0);
    ASSERT_EQ(runOnSaves({"TestLoadLevelTimes", "--scene", "tutorial"}), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"tutorial times: 42.25, 61.5"});
    EXPECT_FALSE(entries().count("tutorial_cleared"));

    // A time that can't be read is a usage error, code 2, while a save folder that can't be used
    // gives code 1.
    EXPECT_EQ(runOnSaves({"TestSaveClearedLevel", "--scene", "tutorial", "--time", "soon"}), 2);
    EXPECT_EQ(run({"TestLoadLevelTimes", "--scene", "tutorial", "--save-dir", "/nonexistent/saves"}), 1);
}

// Standard number parsing accepts nan and inf, so a successful parse is not enough and the value
// itself has to be checked. Several of these start with a dash and must still be taken as the
// value of --time.
TEST_F(SavedProgressTools, ATimeThatIsNotASecondCountIsRefused) {
    for (const char* wrong : {"nan", "-nan", "inf", "-inf", "-1"}) {
        EXPECT_EQ(runOnSaves({"TestSaveClearedLevel", "--scene", "tutorial", "--time", wrong}), 2) << wrong;
        EXPECT_EQ(lines(),
                  std::vector<std::string>{std::string("--time needs a finite number of seconds, 0 or "
                                                       "more, got '") +
                                           wrong + "'"});
    }
    EXPECT_TRUE(entries().empty());
}

TEST_F(SavedProgressTools, DeletingTimesWritesTheStoreOnce) {
    // Three different times give the deletion more than one key to remove, without which a write
    // per key would look the same as a single write.
    for (const char* time : {"80", "70", "60"})
        ASSERT_EQ(runOnSaves({"TestSaveClearedLevel", "--scene", "tutorial", "--time", time}), 0);
    const std::string before = test::readBytes(saves.path / "prefs");
    ASSERT_EQ(runOnSaves({"DeleteTimesForThisLevel", "--scene", "tutorial", "--password", "abc123"}), 0);
    // One write renames the file it replaces to the backup; a write per key would leave a later one there.
    EXPECT_EQ(test::readBytes(saves.path / "prefs.bak"), before);
    EXPECT_EQ(entries().size(), 1u);
}
