/*
 * Checks how a recorded run is encoded to text, decoded again, and written to and read from disk.
 * Most tests start from the run that sampleRun builds, pass it through game::EncodeReplay and
 * game::DecodeReplay, and look at loaded.replay or at the exact words of loaded.problem. The
 * damage table changes the encoded bytes in between, so that each case ends in its own refusal.
 * The disk tests write into a temporary folder and read back through game::LoadKeptReplay, and the
 * last test hashes a small content folder.
 */
#include "engine/prefs/durable_file.h"
#include "game/replays/replay_file.h"
#include "tests/engine/prefs/temp_folder.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

using game::Replay;

namespace {

// Only the clear time varies between calls, so the disk tests can tell by it which of several
// written replays they got back.
Replay sampleRun(float clear = 30.5f) {
    Replay r;
    r.scene = "nivel1";
    r.sex = game::Sex::Male;
    r.hasSword = true;
    r.startRoom = 2;
    r.assists.speedPercent = 70;
    r.assisted = true;
    r.content = "00112233aabbccdd";
    r.clock.time.time = 12.25;
    r.clock.time.frameCount = 700;
    r.clock.physicsAccumulator = 0.0123456789;
    r.frames = 3;
    for (int i = 0; i < 3; ++i) {
        r.addDelta(1 / 60.0f);
        // The points get x = 1.5, 2.5 and 3.5. Only the middle one is flipped, and only the last
        // has sprite -1 instead of an index into the one-entry sprites list.
        r.track.push_back({float(i) / 60.0f, 1.5f + float(i), -0.25f, i == 2 ? -1 : 0, i == 1});
    }
    r.focusPauses = {1};
    r.input = "0 key down D\n2 key up D\n";
    r.sprites = {"player/oxmaro/idle_0"};
    r.splits = {{2, 10.5f}, {3, 20.25f}};
    r.clearTime = clear;
    return r;
}

} // namespace

TEST(ReplayFile, ReadsBackWhatItWrote) {
    const Replay in = sampleRun();
    const auto loaded = game::DecodeReplay(game::EncodeReplay(in), "run.replay", in.content);
    ASSERT_TRUE(loaded.replay) << loaded.problem;
    const Replay& out = *loaded.replay;
    EXPECT_EQ(out.scene, "nivel1");
    EXPECT_EQ(out.sex, game::Sex::Male);
    EXPECT_TRUE(out.hasSword);
    EXPECT_EQ(out.startRoom, 2);
    EXPECT_EQ(out.assists, in.assists);
    EXPECT_TRUE(out.assisted);
    EXPECT_EQ(out.clock.time.time, 12.25);
    EXPECT_EQ(out.clock.time.frameCount, 700);
    EXPECT_EQ(out.clock.physicsAccumulator, 0.0123456789); // to the last bit: steps fall on the same frames
    EXPECT_EQ(out.deltas, in.deltas);
    // The third of three equal deltas, compared exactly: the text form must give back the same
    // float.
    EXPECT_EQ(out.delta(2), 1 / 60.0f);
    EXPECT_EQ(out.focusPauses, in.focusPauses);
    EXPECT_EQ(out.input, in.input);
    ASSERT_EQ(out.track.size(), 3u);
    EXPECT_EQ(out.track[1].x, 2.5f);
    EXPECT_EQ(out.track[1].flipX, true);
    EXPECT_EQ(out.track[2].sprite, -1);
    ASSERT_NE(out.splitFor(3), nullptr);
    EXPECT_EQ(out.splitFor(3)->seconds, 20.25f);
    // The sample has splits for 2 and 3 only, so asking for 0 gives a null pointer and not an
    // empty split.
    EXPECT_EQ(out.splitFor(0), nullptr);
    EXPECT_EQ(out.clearTime, 30.5f);
}

TEST(ReplayFile, RefusesARunOfOtherContentNamingTheFile) {
    const auto loaded =
        game::DecodeReplay(game::EncodeReplay(sampleRun()), "best.replay", "ffffffffffffffff");
    EXPECT_FALSE(loaded.replay);
    EXPECT_EQ(loaded.problem, "best.replay: recorded with other content (content 00112233aabbccdd, this "
                              "game's is ffffffffffffffff); not played");
}

// The name becomes the test's suffix and the problem is the expected text without its "run.replay:
// " prefix. The damage is a plain function pointer, so the lambdas in the table must capture
// nothing.
struct Damage {
    const char* name;
    std::string (*damage)(std::string bytes);
    const char* problem;
};

class DamagedReplay : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedReplay, IsRefusedWithWhatIsWrong) {
    const std::string bytes = GetParam().damage(game::EncodeReplay(sampleRun()));
    const auto loaded = game::DecodeReplay(bytes, "run.replay", "");
    EXPECT_FALSE(loaded.replay);
    EXPECT_EQ(loaded.problem, std::string("run.replay: ") + GetParam().problem);
}

namespace {
// The body rewritten and its crc32 made to match again: a sound file with a wrong field.
std::string withField(std::string bytes, const std::string& from, const std::string& to) {
    // The body starts after the header's newline. Its own last newline is taken off because the
    // checksum does not cover it, and it is put back at the end.
    std::string body = bytes.substr(bytes.find('\n') + 1);
    body.pop_back();
    // Only the first match is replaced. If the text is not there, find gives npos and replace
    // throws std::out_of_range, so a change of the encoding stops the test here.
    body.replace(body.find(from), from.size(), to);
    char sum[16];
    // Eight hex digits with leading zeros, and the closing null, fit in the 16 characters.
    std::snprintf(sum, sizeof sum, "%08lx",
                  crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    return std::string("umbral-replay 1 crc32 ") + sum + "\n" + body + "\n";
}
} // namespace

// The first two cases leave the old checksum in place, so they stop at the checksum. LaterFormat
// cuts 15 characters, the length of "umbral-replay 1", and puts version 7 there. The cases that
// use withField carry a matching checksum and so get as far as the body. There 3e400 is beyond
// even a double, about 1.8e308, and the whole body is refused as JSON, while 1e30 parses as a
// number and is refused only as a room.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedReplay,
    ::testing::Values(
        Damage{"Truncated", [](std::string b) { return b.substr(0, b.size() / 2); },
               "damaged (its crc32 does not match its contents); not played"},
        Damage{"OneDigitChanged",
               [](std::string b) {
                   // Turns 12.25, the clock's time, into 13.25: still valid JSON, so only the
                   // checksum can tell.
                   b[b.find("12.25") + 1] = '3';
                   return b;
               },
               "damaged (its crc32 does not match its contents); not played"},
        Damage{"NoHeader", [](std::string b) { return b.substr(b.find('\n') + 1); },
               "not a replay (no 'umbral-replay' header)"},
        Damage{"LaterFormat", [](std::string b) { return "umbral-replay 7" + b.substr(15); },
               "replay format 7, this game reads format 1"},
        Damage{"WrongSex", [](std::string b) { return withField(b, "\"Male\"", "\"Robot\""); },
               "sex: is 'Robot', not Male or Female"},
        Damage{"NoInput", [](std::string b) { return withField(b, "\"input\":", "\"inputs\":"); },
               "input: is missing"},
        Damage{"UnknownSpeed",
               [](std::string b) { return withField(b, "\"speedPercent\":70", "\"speedPercent\":60"); },
               "assists.speedPercent: is not 100, 70 or 50"},
        Damage{"RoomBeyondAnyInteger",
               [](std::string b) { return withField(b, "\"startRoom\":2", "\"startRoom\":1e30"); },
               "startRoom: has the wrong kind of value"},
        Damage{"DeltaBeyondAFloat", [](std::string b) { return withField(b, "[[3,", "[[3e400,"); },
               "damaged (not a JSON object); not played"},
        Damage{"SpriteOutOfList", [](std::string b) { return withField(b, ",0,false]", ",5,false]"); },
               "track: names a sprite that is not in sprites"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ReplayFile, AFailedWriteLeavesTheKeptReplayAsItWas) {
    test::TempFolder folder;
    const auto best = game::BestReplayFile(folder.path, "nivel1");
    ASSERT_EQ(game::WriteReplay(best, sampleRun(30)), "");
    // A write cut short leaves its temporary file; here one that cannot even be made stands in for it.
    std::filesystem::create_directories(best.string() + ".tmp");
    // A returned text other than "" means failure. The clear time read below would be 20 if this
    // attempt had reached the kept file.
    EXPECT_NE(game::WriteReplay(best, sampleRun(20)), "");
    const auto loaded = game::LoadKeptReplay(best, "");
    ASSERT_TRUE(loaded.replay) << loaded.problem;
    EXPECT_EQ(loaded.replay->clearTime, 30);
}

TEST(ReplayFile, AWriteCutBetweenItsRenamesLeavesThePreviousReplayToRead) {
    test::TempFolder folder;
    const auto best = game::BestReplayFile(folder.path, "nivel1");
    ASSERT_EQ(game::WriteReplay(best, sampleRun(30)), "");
    // The second write moves the run of 30 to the backup and makes the run of 20 the current file.
    ASSERT_EQ(game::WriteReplay(best, sampleRun(20)), "");
    // Killed after the current file became the backup and before the new one took its name.
    std::filesystem::remove(best);
    const auto kept = game::LoadKeptReplay(best, "");
    ASSERT_TRUE(kept.replay) << kept.problem;
    EXPECT_EQ(kept.replay->clearTime, 30);
    // And a torn main file is passed over for the same copy.
    std::ofstream(best) << game::EncodeReplay(sampleRun(10)).substr(0, 100);
    // The first 100 characters of a run of 10 do not decode, so the 30 can only come from the
    // backup.
    EXPECT_EQ(game::LoadKeptReplay(best, "").replay->clearTime, 30);
}

TEST(ContentHash, ChangesWithAnyPlayedFileAndNotWithReplays) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder.path / "scenes");
    std::filesystem::create_directories(folder.path / "replays");
    std::ofstream(folder.path / "scenes" / "a.json") << "{}";
    std::ofstream(folder.path / "replays" / "a.input") << "0 key down D\n";
    const std::string before = game::ContentHash(folder.path);
    EXPECT_EQ(before.size(), 16u);
    std::ofstream(folder.path / "replays" / "a.input") << "0 key down A\n";
    // The recorded input changed but the hash did not: replays stay outside it. One more space in
    // a scene file, below, is enough to change it.
    EXPECT_EQ(game::ContentHash(folder.path), before);
    std::ofstream(folder.path / "scenes" / "a.json") << "{ }";
    EXPECT_NE(game::ContentHash(folder.path), before);
}
