// Every effect and track the game can ask for exists in the content folder and sounds like something.
#include "engine/audio/sound_library.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "game/audio/register_audio.h"
#include "game/audio/sound_check.h"
#include "game/audio/sound_ids.h"
#include "tests/engine/content/content_dir.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using game::ClipId;
using game::MusicId;

namespace {

struct Shipped : testing::Test {
    // The folder is loaded once, on the first call, and the library is then shared by the tests
    // that only read from it.
    static engine::SoundLibrary& library() {
        static engine::SoundLibrary lib = [] {
            engine::SoundLibrary l;
            l.loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/audio");
            return l;
        }();
        return lib;
    }
    // Largest distance from zero in either direction, so a negative swing counts as much as a
    // positive one. A sound without samples gives 0 and fails the audibility checks.
    static float peak(const engine::Sound& s) {
        float p = 0;
        for (float v : s.samples)
            p = std::max(p, std::abs(v));
        return p;
    }
};

} // namespace

TEST_F(Shipped, EverySoundFileLoadsCleanly) {
    engine::LogCapture log;
    // Loads a library of its own because the capture must be running during the load; the shared
    // one may have been loaded by an earlier test.
    engine::SoundLibrary lib;
    lib.loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/audio");
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    // Each count includes None, which has no file, hence the two subtractions. The exact match
    // also catches surplus files that no identifier names.
    EXPECT_EQ(lib.names().size(), std::size_t(game::ClipIdCount - 1 + game::MusicIdCount - 1));
}

TEST_F(Shipped, EveryEffectIsShortAudibleUnclippedAndItsOwn) {
    // Holds whole sample vectors, so only sounds equal in each sample collide; insert then reports
    // false in `second`.
    std::set<std::vector<float>> distinct;
    for (int i = 1; i < game::ClipIdCount; ++i) {
        const std::string name = "sfx/" + game::NameOf(ClipId(i));
        auto s = library().get(name);
        // Stops at a missing sound, since the lines below dereference it.
        ASSERT_NE(s, nullptr) << name;
        EXPECT_LE(s->seconds(), 3.5) << name;
        EXPECT_GT(peak(*s), 0.2f) << name;
        EXPECT_LE(peak(*s), 1.0f) << name;
        EXPECT_TRUE(distinct.insert(s->samples).second) << name << " sounds exactly like another effect";
    }
}

TEST_F(Shipped, EveryTrackIsALoopOfSeveralBarsThatDoesNotClip) {
    for (int i = 1; i < game::MusicIdCount; ++i) {
        const std::string name = "music/" + game::NameOf(MusicId(i));
        auto s = library().get(name);
        ASSERT_NE(s, nullptr) << name;
        // The minimum length also gives the per-second loop below at least eight whole windows. A
        // remainder shorter than a second at the end is not examined.
        EXPECT_GE(s->seconds(), 8.0) << name;
        EXPECT_GT(peak(*s), 0.3f) << name;
        EXPECT_LE(peak(*s), 1.0f) << name;
        // Sound throughout: no second of the loop is silent.
        for (std::size_t at = 0; at + engine::audioSampleRate <= s->samples.size();
             at += engine::audioSampleRate)
            EXPECT_GT(peak(engine::Sound{{s->samples.begin() + long(at),
                                          s->samples.begin() + long(at) + engine::audioSampleRate}}),
                      0.05f)
                << name << " at " << at / engine::audioSampleRate << " s";
    }
}

TEST_F(Shipped, JumpsRiseAndDeathsFall) {
    // Pitch from upward zero crossings over a window.
    auto pitch = [](const engine::Sound& s, double from, double to) {
        // Turns the window from seconds into sample indices, from a up to but not including b.
        const auto a = std::size_t(from * engine::audioSampleRate),
                   b = std::size_t(to * engine::audioSampleRate);
        int crossings = 0;
        // Starts one past the window's beginning because each sample is compared with the one
        // before it, and stops early if the sound ends inside the window.
        for (std::size_t i = a + 1; i < b && i < s.samples.size(); ++i)
            crossings += s.samples[i - 1] < 0 && s.samples[i] >= 0;
        // A periodic wave crosses upward once per cycle, so crossings per second approximate its
        // frequency: 20 crossings in 0.04 s give 500 Hz. One crossing more or less shifts that
        // result by 25 Hz, so short windows are coarse.
        return crossings / (to - from);
    };
    for (const char* jump : {"sfx/MaleJump", "sfx/FemaleJump", "sfx/Spring"}) {
        auto s = library().get(jump);
        EXPECT_LT(pitch(*s, 0, 0.04), pitch(*s, 0.08, 0.12)) << jump;
    }
    for (const char* death : {"sfx/MaleDeath", "sfx/FemaleDeath", "sfx/EnemyDie"}) {
        auto s = library().get(death);
        // Asks for a clear fall, with the opening more than one and a half times as high as the
        // pitch half a second in.
        EXPECT_GT(pitch(*s, 0, 0.1), 1.5 * pitch(*s, 0.5, 0.6)) << death;
    }
    EXPECT_LT(pitch(*library().get("sfx/MaleJump"), 0, 0.1), pitch(*library().get("sfx/FemaleJump"), 0, 0.1));
}

TEST(SoundContentCheck, ReportsBrokenAndMissingSoundFiles) {
    test::ContentDir dir;
    dir.write("project.json", R"({"scenes": ["a"]})");
    // The waveform name is misspelt on purpose, so this file is present but broken, while the
    // track written next is valid. The check has to tell broken from missing.
    dir.write("audio/sfx/Hit.json", R"({"layers": [{"wave": "sqare"}]})");
    dir.write("audio/music/Naru.json",
              R"({"instruments": {"a": {}}, "channels": [{"instrument": "a", "notes": ["C4"]}]})");
    engine::TypeRegistry registry;
    engine::Content content(dir.root(), registry);
    engine::ValidationReport report;
    // soundContentCheck() returns the check as a callable, which is then run on the content and
    // adds its findings to the report.
    game::soundContentCheck()(content, report);
    std::vector<std::string> lines;
    for (const auto& e : report.errors)
        lines.push_back(e.text());
    const std::string audio = (dir.root() / "audio").string();
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(
        audio + "/sfx/Hit.json: layers[0].wave: unknown waveform \"sqare\" (expected square, triangle, saw, "
                "sine or noise)"));
    EXPECT_TRUE(has(audio + "/sfx/MaleJump.json: missing: the effect MaleJump has no sound"));
    EXPECT_TRUE(has(audio + "/music/Sigilo1.json: missing: the music track Sigilo1 has no sound"));
    // A broken file is reported for its fault only and not as missing too.
    EXPECT_FALSE(has(audio + "/sfx/Hit.json: missing: the effect Hit has no sound"));
    EXPECT_FALSE(has(audio + "/music/Naru.json: missing: the music track Naru has no sound"));
    // One waveform error, plus a missing report for each of the 42 effects other than Hit and the
    // 13 tracks other than Naru. The exact total rules out duplicates and stray errors.
    EXPECT_EQ(lines.size(), std::size_t(1 + 42 + 13));
}

TEST(SoundIdentifiers, DataNamesThemAsTheEnumerationsSpellThem) {
    engine::TypeRegistry registry;
    game::registerAudio(registry);
    const engine::EnumInfo* clips = registry.findEnum(typeid(ClipId));
    const engine::EnumInfo* tracks = registry.findEnum(typeid(MusicId));
    ASSERT_TRUE(clips && tracks);
    EXPECT_EQ(clips->values.size(), std::size_t(game::ClipIdCount));
    // Data must use the enumeration's own spelling; the last line of this test shows that
    // "LanceSwing" is not accepted.
    EXPECT_EQ(clips->parse("LanceSiwng"), 12);
    EXPECT_EQ(clips->parse("Menu_Cursor"), 42);
    EXPECT_EQ(tracks->values.size(), std::size_t(game::MusicIdCount));
    EXPECT_EQ(tracks->parse("PlataformaDialogo"), 11);
    EXPECT_FALSE(clips->parse("LanceSwing"));
}
