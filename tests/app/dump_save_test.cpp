// The save dump reads the store and changes nothing, whatever state the files are in.
#include "app/app.h"
#include "engine/prefs/prefs.h"
#include "tests/engine/prefs/temp_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

// The store is filled, then its main file is overwritten with junk, so the dump has to fall back
// on the backup beside it.
TEST(DumpSave, ListsTheEntriesAloneOnStandardOutputAndTouchesNoFile) {
    const test::TempFolder saves;
    {
        // The block ends the store's life before its files are tampered with.
        engine::Prefs p(saves.path);
        p.setInt("tutorial_cleared", 1);
        p.setFloat("tutorial_time[0]", 26.5f);
    }
    test::writeBytes(saves.path / "prefs", "damaged");
    // Kept to prove later that reading from the backup did not rewrite it.
    const std::string backup = test::readBytes(saves.path / "prefs.bak");

    app::Options o;
    o.mode = app::Options::Mode::DumpSave;
    o.saveDir = saves.path.string();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = app::App(o).run();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 0);
    // The float is absent because the backup is one write behind: it was left by the second set
    // and holds only the first entry.
    EXPECT_EQ(out, "tutorial_cleared int 1\n") << "the last good copy, and nothing else";
    EXPECT_NE(err.find((saves.path / "prefs").string() + " is damaged"), std::string::npos) << err;
    EXPECT_NE(err.find("last good copy"), std::string::npos) << err;
    EXPECT_EQ(test::readBytes(saves.path / "prefs"), "damaged");
    EXPECT_EQ(test::readBytes(saves.path / "prefs.bak"), backup);
    // Just prefs and prefs.bak: a temporary file or a set-aside copy of the damaged one would
    // raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(saves.path), fs::directory_iterator()), 2);
}

TEST(DumpSave, AStoreThatCannotBeReadExitsWithTwo) {
    const test::TempFolder saves;
    // A folder in the place of the file makes reading fail whatever rights the user running the
    // test has.
    fs::create_directory(saves.path / "prefs");
    app::Options o;
    o.mode = app::Options::Mode::DumpSave;
    o.saveDir = saves.path.string();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = app::App(o).run();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find((saves.path / "prefs").string() + " cannot be read"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(saves.path / "prefs"));
}
