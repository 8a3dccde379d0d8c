/*
 * Exercises the preference store through its calls and through the files it leaves on disk. The
 * usual path is that a store in an inner scope writes values and is destroyed, the test may then
 * alter the files, and a second store opened on the same folder shows what survived. Log captures
 * are created just before the step under test, so that the error counts cover that step and not
 * the preparation. Two parameterised suites separate damaged files, which are set aside and
 * replaced from the backup, from unreadable ones, which must stay where they are.
 */
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "temp_folder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own empty folder.
struct PrefsTest : ::testing::Test {
    test::TempFolder folder;
    fs::path main() const { return folder.path / "prefs"; }
};

// Lets a test demand an exact number of errors without depending on log lines of other kinds.
std::vector<std::string> errorsIn(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.kind == LogKind::Error) out.push_back(l.text);
    return out;
}

} // namespace

TEST_F(PrefsTest, ValuesSurviveReopening) {
    {
        Prefs p(folder.path);
        p.setInt("nivel1", 1);
        p.setInt("min", std::numeric_limits<std::int32_t>::min());
        p.setFloat("nivel1_time[0]", 95.5f);
        // 1e-40 is below the smallest normal float, about 1.2e-38, so this value is lost if a
        // conversion flushes subnormals to zero.
        p.setFloat("tiny", 1e-40f);
        p.setFloat("inf", -std::numeric_limits<float>::infinity());
        p.setInt("gone", 4);
        p.deleteKey("gone");
        // The same key is set first as a float and then as an int; after reopening, only the int
        // may remain.
        p.setFloat("retyped", 2.5f);
        p.setInt("retyped", 3);
    }
    LogCapture log;
    Prefs p(folder.path);
    // A clean reopening logs nothing at all, not even lines that are not errors.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(p.getInt("nivel1"), 1);
    EXPECT_EQ(p.getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(p.getFloat("nivel1_time[0]"), 95.5f);
    EXPECT_EQ(p.getFloat("tiny"), 1e-40f);
    EXPECT_EQ(p.getFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_FALSE(p.hasKey("gone"));
    EXPECT_EQ(p.getInt("retyped"), 3);
    EXPECT_EQ(p.getFloat("retyped", -1), -1) << "a key holds one value, of the type last set";
    EXPECT_EQ(p.getInt("absent", 7), 7);
    // Reading with the wrong type gives the caller's default; the int 1 is not converted to 1.0.
    EXPECT_EQ(p.getFloat("nivel1", -1), -1);
    // The six are nivel1, min, nivel1_time[0], tiny, inf and retyped; the deleted key leaves no
    // entry behind.
    EXPECT_EQ(p.entries().size(), 6u);
}

TEST_F(PrefsTest, DeleteAllEmptiesTheStoreOnDisk) {
    {
        Prefs p(folder.path);
        p.setInt("a", 1);
        p.setFloat("b", 2);
        p.deleteAll();
        EXPECT_FALSE(p.hasKey("a"));
    }
    Prefs p(folder.path);
    EXPECT_TRUE(p.entries().empty());
}

TEST_F(PrefsTest, AnyByteStringIsAKeyAndNoneBecomesAFileName) {
    // The key with a zero byte needs its length of 6 spelled out, because building a string from
    // the bare literal would stop at "nul".
    const std::vector<std::string> keys = {"../x",
                                           "/etc/passwd",
                                           "a\nb",
                                           "",
                                           "nivel \xc3\xb1 \xe6\x97\xa5\xe6\x9c\xac",
                                           std::string("nul\0in", 6),
                                           std::string(5000, 'k'),
                                           "StageSelect 1_rooms"};
    {
        Prefs p(folder.path);
        // Values start at 10 so that none of them equals the 0 that a lookup without a default
        // could give.
        for (std::size_t i = 0; i < keys.size(); ++i)
            p.setInt(keys[i], static_cast<int>(i) + 10);
    }
    Prefs p(folder.path);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(p.getInt(keys[i]), static_cast<int>(i) + 10) << i;
    // An equal count shows that no two keys were merged, for instance by cutting one at its zero
    // byte or newline.
    EXPECT_EQ(p.entries().size(), keys.size());
    std::set<std::string> files;
    for (const auto& f : fs::directory_iterator(folder.path))
        files.insert(f.path().filename().string());
    // Keys live inside the store's file, so however many there are, only the main file and its
    // backup exist.
    EXPECT_EQ(files, (std::set<std::string>{"prefs", "prefs.bak"}));
    EXPECT_FALSE(fs::exists(folder.path.parent_path() / "x"));
}

TEST_F(PrefsTest, EntriesOfUnknownTypesSurviveARewrite) {
    // Type 7 stands for one this build does not know. The explicit length 3 keeps the zero byte in
    // the middle of the payload.
    const UnknownPref future{7, std::string("\x01\x00\xff", 3)};
    test::writeBytes(main(), prefs_format::encode({{"later", future}, {"n", 1}}));
    {
        Prefs p(folder.path);
        EXPECT_TRUE(p.hasKey("later"));
        // The key exists but is not an int, so the default comes back.
        EXPECT_EQ(p.getInt("later", -1), -1);
        // Changing another key forces the whole file to be written again, which is where an entry
        // of unknown type could get dropped.
        p.setInt("n", 2);
    }
    Prefs p(folder.path);
    EXPECT_EQ(p.getInt("n"), 2);
    ASSERT_TRUE(p.entries().contains("later"));
    EXPECT_EQ(std::get<UnknownPref>(p.entries().at("later")), future);
}

// Each case damages the main file after two writes: {a=1} went to the backup, {a=1, b=2} is the main file.
struct Damage {
    const char* name;
    // Receives the bytes of the intact main file and returns those to put in its place; some cases
    // ignore the input.
    std::function<std::string(std::string)> apply;
    const char* reported; // part of the log line
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedFile : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsKeptAsideReportedAndTheLastGoodCopyIsUsed) {
    {
        Prefs p(folder.path);
        p.setInt("a", 1);
        p.setInt("b", 2);
    }
    const std::string damaged = GetParam().apply(test::readBytes(main()));
    test::writeBytes(main(), damaged);

    LogCapture log;
    {
        Prefs p(folder.path);
        // Collected before anything is set, so the single error comes from opening the store.
        const auto errors = errorsIn(log);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(main().string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(GetParam().reported), std::string::npos) << errors[0];
        EXPECT_EQ(p.getInt("a"), 1);
        // The backup is one write behind: it holds a = 1 only, so b is lost with the damaged file.
        EXPECT_FALSE(p.hasKey("b"));
        // The damaged bytes are kept exactly as found, so they can still be examined or recovered
        // by hand.
        EXPECT_EQ(test::readBytes(folder.path / "prefs.corrupt-1"), damaged);
        EXPECT_EQ(test::readBytes(main()), test::readBytes(folder.path / "prefs.bak")) << "restored at once";
        // Writing after a recovery must work as usual; the reopening below finds both the
        // recovered a and this new c.
        p.setInt("c", 3);
    }
    // Drops the error already checked, so that what follows counts only the second opening.
    log.clear();
    Prefs p(folder.path);
    EXPECT_TRUE(errorsIn(log).empty());
    EXPECT_EQ(p.getInt("a"), 1);
    EXPECT_EQ(p.getInt("c"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, DamagedFile,
    ::testing::Values(
        Damage{"FlippedBit",
               [](std::string s) {
                   // Flips one bit in the last byte. The length stays right, so only the checksum
                   // can tell.
                   s.back() ^= 0x10;
                   return s;
               },
               "checksum mismatch"},
        Damage{"Truncated", [](std::string s) { return s.substr(0, s.size() - 3); }, "truncated"},
        Damage{"TruncatedHeader", [](std::string s) { return s.substr(0, 11); }, "truncated"},
        Damage{"Empty", [](std::string) { return std::string(); }, "empty"},
        Damage{"Padded", [](std::string s) { return s + "xyz"; }, "3 unexpected bytes"},
        Damage{"WrongMagic", [](std::string s) { return s.replace(0, 4, "JUNK"); }, "wrong magic"},
        Damage{"LaterVersion",
               [](std::string s) {
                   // The version is stored from byte 8 on, so the file now claims to be version 9.
                   s[8] = 9;
                   return s;
               },
               "version 9"},
        Damage{"NumberOfWrongSize",
               [](std::string) {
                   // Encoded afresh instead of patched, so the file is well formed as a whole and
                   // only the entry is wrong: type 1 is a number, but it carries the three bytes
                   // of "abc".
                   return prefs_format::encode({{"a", UnknownPref{1, "abc"}}});
               },
               "('a') holds a number of 3 bytes"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PrefsTest, BothCopiesDamagedStartsEmptyAndKeepsBothAside) {
    {
        Prefs p(folder.path);
        p.setInt("a", 1);
        // The second write is what creates a backup, holding a = 1, for the test to damage.
        p.setInt("a", 2);
    }
    test::writeBytes(main(), "garbage");
    test::writeBytes(folder.path / "prefs.bak", "");
    LogCapture log;
    Prefs p(folder.path);
    // One error for each damaged copy, and each is set aside under its own name.
    EXPECT_EQ(errorsIn(log).size(), 2u);
    EXPECT_TRUE(p.entries().empty());
    EXPECT_TRUE(fs::exists(folder.path / "prefs.corrupt-1"));
    EXPECT_TRUE(fs::exists(folder.path / "prefs.bak.corrupt-1"));
}

TEST_F(PrefsTest, AFailedWriteIsReportedAndTheValueStaysReadable) {
    Prefs p(folder.path);
    // A folder occupies the name the store wants for its temporary file, so the save fails before
    // the main file is replaced.
    fs::create_directory(folder.path / "prefs.tmp"); // the temporary file cannot be made
    LogCapture log;
    p.setInt("a", 5);
    const auto errors = errorsIn(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((folder.path / "prefs.tmp").string()), std::string::npos) << errors[0];
    // The value is kept in memory even though it did not reach the disk.
    EXPECT_EQ(p.getInt("a"), 5);
}

TEST(PrefsListing, DescribesEachEntryOnOneLine) {
    struct Case {
        std::string key;
        PrefValue value;
        std::string expected;
    };
    // Floats print with the fewest digits that identify them: 95.1f is really about 95.0999985 but
    // shows as 95.1. In keys a newline becomes \x0a, which keeps the entry on one line, and a
    // backslash becomes \x5c, so an escape cannot be confused with literal text. Values of unknown
    // type show their type number and their bytes in hex.
    const std::vector<Case> cases = {
        {"nivel1_rooms", 3, "nivel1_rooms int 3"},
        {"nivel1_time[0]", 95.1f, "nivel1_time[0] float 95.1"},
        {"tutorial_time[2]", 100.f, "tutorial_time[2] float 100"}, // fixed on a tie with 1e+02
        {"far", 1e30f, "far float 1e+30"},
        {"near", 1e-7f, "near float 1e-07"},
        {"StageSelect 1", -1, "StageSelect 1 int -1"},
        {"a\nb\\c", 0.5f, "a\\x0ab\\x5cc float 0.5"},
        {"later", UnknownPref{9, "\x01\xab"}, "later unknown-9 01ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describePref(c.key, c.value), c.expected);
}

TEST_F(PrefsTest, ATransactionWritesItsChangesInOneGo) {
    Prefs p(folder.path);
    p.setInt("gone", 1);
    const int before = p.writes();
    // Taken before the transaction, to compare with the main file during it and with the backup
    // after it.
    const std::string onDisk = test::readBytes(main());
    {
        Prefs::Transaction outer(p);
        p.setFloat("nivel1_time[0]", 10);
        p.setFloat("nivel1_time[1]", 30);
        {
            // Closing the inner transaction must not save; its changes wait for the outer one.
            Prefs::Transaction inner(p);
            p.setInt("nivel1_cleared", 1);
            p.deleteKey("gone");
        }
        EXPECT_EQ(test::readBytes(main()), onDisk) << "nothing reaches the disk before the outermost commit";
        EXPECT_EQ(p.writes(), before);
    }
    EXPECT_EQ(p.writes(), before + 1);
    // With two saves, the backup would hold a state from the middle of the transaction instead.
    EXPECT_EQ(test::readBytes(folder.path / "prefs.bak"), onDisk) << "one rename: the old file is the backup";
    Prefs reopened(folder.path);
    EXPECT_EQ(reopened.entries(), p.entries());
    EXPECT_EQ(reopened.getFloat("nivel1_time[1]"), 30.f);
    EXPECT_FALSE(reopened.hasKey("gone"));

    { Prefs::Transaction nothing(p); }
    // The explicit calls must behave like the scoped object above: setting an equal value does not
    // count as a change.
    p.begin();
    p.setInt("nivel1_cleared", 1); // the value it already holds
    p.commit();
    EXPECT_EQ(p.writes(), before + 1) << "a transaction that changes nothing writes nothing";
}

// Files that cannot be read are not damaged files: they are reported, and neither they nor the backup
// are renamed or replaced, whatever the game sets afterwards.
struct Unreadable {
    const char* name;
    // The path must be free when this runs, because creating a folder or a FIFO fails on an
    // existing name.
    std::function<void(const fs::path&)> make; // puts the unreadable thing at this path
};

void PrintTo(const Unreadable& u, std::ostream* os) {
    *os << u.name;
}

class UnreadableFile : public PrefsTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableFile, IsReportedAndNoFileIsTouched) {
    {
        Prefs p(folder.path);
        p.setInt("a", 1);
        p.setInt("b", 2);
    }
    const std::string backup = test::readBytes(folder.path / "prefs.bak");
    fs::remove(main());
    GetParam().make(main());

    LogCapture log;
    Prefs p(folder.path);
    // Both calls would normally save. Here they change only memory, and they add no errors to the
    // one from opening.
    p.setInt("c", 3);
    p.deleteAll();
    const auto errors = errorsIn(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(main().string() + " cannot be read"), std::string::npos) << errors[0];
    // Saving stays off for the life of this store, since a save would replace a file whose
    // contents nobody has seen.
    EXPECT_FALSE(p.saving());
    EXPECT_FALSE(p.couldRead());
    EXPECT_EQ(p.writes(), 0);
    std::set<std::string> files;
    for (const auto& f : fs::directory_iterator(folder.path))
        files.insert(f.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"prefs", "prefs.bak"}));
    EXPECT_EQ(test::readBytes(folder.path / "prefs.bak"), backup);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, UnreadableFile,
    ::testing::Values(Unreadable{"Folder", [](const fs::path& p) { fs::create_directory(p); }},
                      // Opening a FIFO for reading would wait for a writer for ever.
                      Unreadable{"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }}),
    [](const auto& test) { return std::string(test.param.name); });

// Root reads every file whatever its mode, so the store is opened by an ordinary user, in a child process.
TEST_F(PrefsTest, AFileWithoutReadPermissionIsReportedAndLeftAlone) {
    {
        Prefs p(folder.path);
        p.setInt("a", 1);
        p.setInt("b", 2);
    }
    const std::string mainBytes = test::readBytes(main());
    const std::string backup = test::readBytes(folder.path / "prefs.bak");
    fs::permissions(main(), fs::perms::none);
    // The folder is opened to everyone so that the ordinary user could rename or create files in
    // it. If they stay untouched, it is the store's doing and not the file system's.
    fs::permissions(folder.path, fs::perms::all);
    // The child gives up its group before its user, because after setuid it would no longer be
    // allowed to change the group. Exit code 3 means the switch failed, 1 that a check failed and
    // 0 that all held. The one entry expected is c, held in memory only.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
            log::setEcho(false);
            LogCapture log;
            Prefs p(folder.path);
            p.setInt("c", 3);
            const auto errors = errorsIn(log);
            const bool reported =
                errors.size() == 1 && errors[0].find("Permission denied") != std::string::npos;
            std::_Exit(reported && !p.saving() && p.entries().size() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    std::set<std::string> files;
    for (const auto& f : fs::directory_iterator(folder.path))
        files.insert(f.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"prefs", "prefs.bak"}));
    // Readable again only for a user whom the mode does not bind; the comparison is made in the
    // parent, which kept its own user.
    EXPECT_EQ(test::readBytes(main()), mainBytes);
    EXPECT_EQ(test::readBytes(folder.path / "prefs.bak"), backup);
}

TEST_F(PrefsTest, ReadOnlyShowsTheLastGoodCopyAndTouchesNothing) {
    {
        Prefs p(folder.path);
        p.setInt("a", 1);
        p.setInt("b", 2);
    }
    test::writeBytes(main(), "garbage");
    const std::string backup = test::readBytes(folder.path / "prefs.bak");
    LogCapture log;
    // Opened like this, the store still falls back to the backup, where a = 1, but neither sets
    // the damaged file aside nor restores it.
    Prefs p(folder.path, Prefs::Access::ReadOnly);
    p.setInt("c", 3);
    EXPECT_EQ(errorsIn(log).size(), 1u);
    EXPECT_EQ(p.getInt("a"), 1);
    EXPECT_EQ(p.writes(), 0);
    EXPECT_EQ(test::readBytes(main()), "garbage");
    EXPECT_EQ(test::readBytes(folder.path / "prefs.bak"), backup);
    EXPECT_FALSE(fs::exists(folder.path / "prefs.corrupt-1"));
    const test::TempFolder other;
    Prefs absent(other.path / "never", Prefs::Access::ReadOnly);
    EXPECT_FALSE(fs::exists(other.path / "never")) << "a read-only store makes no folder";
}
