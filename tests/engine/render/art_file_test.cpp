/*
 * Covers the way from art text to sprites that can be looked up. The first group parses a small
 * sheet from memory and checks its layout, its colours and the exact wording of errors. The second
 * loads folders and PNG files through a library, which names each frame after its file and shares
 * textures between lookups. Broken input shows up both as an empty result or a count of failures
 * and as log lines, so the tests check the two together.
 */
#include "engine/core/log.h"
#include "engine/render/art_file.h"
#include "engine/render/art_library.h"

#include <SDL2/SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using engine::LogCapture;

namespace {
// Frame a is 2 x 3 pixels and takes the sheet's pivot; frame b is 3 x 1 and brings its own.
const char* twoFrames = R"({
  "pixelsPerUnit": 8,
  "pivot": [0.5, 0],
  "palette": {".": null, "r": "#ff0000", "g": "#00ff0080"},
  "frames": [
    {"name": "a", "rows": ["r.", ".g", "rr"]},
    {"name": "b", "pivot": [0, 1], "rows": ["ggg"]}
  ]
})";
} // namespace

TEST(ArtFile, FramesArePackedSideBySideWithTheirColours) {
    auto sheet = engine::parseArt(twoFrames, "two.art.json");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->frames.size(), 2u);
    // Widths add up, 2 + 3 = 5, while the height is that of the tallest frame, 3.
    EXPECT_EQ(sheet->texture->width(), 5);
    EXPECT_EQ(sheet->texture->height(), 3);
    const engine::Sprite& a = sheet->frames[0];
    const engine::Sprite& b = sheet->frames[1];
    EXPECT_EQ(a.rect, (engine::IntRect{0, 0, 2, 3}));
    EXPECT_EQ(b.rect, (engine::IntRect{2, 0, 3, 1}));
    EXPECT_EQ(a.pivot, engine::Vec2(0.5f, 0));
    EXPECT_EQ(b.pivot, engine::Vec2(0, 1));
    EXPECT_FLOAT_EQ(a.pixelsPerUnit, 8);
    // Pixels divided by pixelsPerUnit: 2 / 8 = 0.25 and 3 / 8 = 0.375.
    EXPECT_EQ(a.worldSize(), engine::Vec2(0.25f, 0.375f));
    EXPECT_EQ(sheet->texture->pixel(0, 0), 0xffff0000u);
    EXPECT_EQ(sheet->texture->pixel(1, 0), 0x00000000u);
    // Pixels read as alpha, red, green, blue, while the text puts alpha last, so "#00ff0080"
    // becomes 0x8000ff00. A colour without alpha, such as the red above, is opaque.
    EXPECT_EQ(sheet->texture->pixel(1, 1), 0x8000ff00u);
    // Frame b starts at x = 2, so this is its third and last column.
    EXPECT_EQ(sheet->texture->pixel(4, 0), 0x8000ff00u);
    EXPECT_EQ(sheet->texture->pixel(4, 2), 0x00000000u); // below the shorter frame
}

// A sheet's pixels are made from its palette when it is first drawn; they read the same before and after.
TEST(ArtFile, ASheetReadsTheSameBeforeAndAfterItIsFirstDrawn) {
    auto sheet = engine::parseArt(twoFrames, "two.art.json");
    ASSERT_TRUE(sheet);
    std::vector<std::uint32_t> before;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            before.push_back(sheet->texture->pixel(x, y));
    // A software renderer draws into a plain surface, so the test needs no window or graphics
    // card.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    // Asking for the GPU texture stands in for the first draw.
    ASSERT_NE(sheet->texture->gpu(renderer), nullptr);
    std::vector<std::uint32_t> after;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            after.push_back(sheet->texture->pixel(x, y));
    EXPECT_EQ(after, before);
    // Must come before SDL_DestroyRenderer, which frees the renderer's textures itself; a handle
    // kept beyond that would dangle.
    engine::Texture::releaseRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

namespace {
struct BadArt {
    const char* text;
    // The whole log line, compared for equality, so rewording a message means changing it here
    // too.
    const char* expected;
};
class ArtErrors : public testing::TestWithParam<BadArt> {};
} // namespace

TEST_P(ArtErrors, NameTheFileAndTheField) {
    LogCapture log;
    EXPECT_FALSE(engine::parseArt(GetParam().text, "bad.art.json"));
    // One fault gives one line, with no follow-up errors.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].kind, engine::LogKind::Error);
    EXPECT_EQ(log.lines()[0].text, GetParam().expected);
}

// Rows, frames and columns count from 0, so in "ax" the unknown character is at column 1. Some
// cases also fix the order of the checks: the one with pixelsPerUnit 0 has an empty palette as
// well, and the deeply nested one has no palette, yet each reports only the fault named here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtErrors,
    testing::Values(
        BadArt{"{", "bad.art.json: (file): not valid JSON"},
        BadArt{R"({"frames": [{"rows": ["a"]}]})",
               "bad.art.json: palette: expected an object mapping one character to a colour"},
        BadArt{R"({"palette": {"a": "#fff"}, "frames": [{"rows": ["a"]}]})",
               "bad.art.json: palette.a: expected \"#rrggbb\" or \"#rrggbbaa\", got \"#fff\""},
        BadArt{R"({"palette": {"ab": "#ffffff"}, "frames": [{"rows": ["a"]}]})",
               "bad.art.json: palette: key \"ab\" must be a single ASCII character"},
        BadArt{R"({"palette": {"a": "#ffffff"}, "frames": [{"rows": ["aa", "a"]}]})",
               "bad.art.json: frames[0].rows[1]: is 1 characters wide, the first row is 2"},
        BadArt{R"({"palette": {"a": "#ffffff"}, "frames": [{"rows": ["a"]}, {"rows": ["ax"]}]})",
               "bad.art.json: frames[1].rows[0]: column 1: 'x' is not in the palette"},
        BadArt{R"({"palette": {"a": "#ffffff"}, "frames": []})",
               "bad.art.json: frames: expected a non-empty list of frames"},
        BadArt{R"({"pixelsPerUnit": 0, "palette": {}, "frames": [{"rows": ["a"]}]})",
               "bad.art.json: pixelsPerUnit: must be greater than 0"},
        BadArt{R"({"frames": [{"rows": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[)"
               R"(]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}]})",
               "bad.art.json: frames[0].rows[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
               "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
               "[0][0][0][0][0][0][0][0][0][0][0]: too deeply nested"}));

TEST(ArtLibrary, LoadsTheShippedArtByRelativeName) {
    engine::ArtLibrary library;
    LogCapture log;
    // The result is the number of files that failed, so 0 means all were loaded.
    EXPECT_EQ(library.loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art"), 0);
    EXPECT_TRUE(log.lines().empty());
    const engine::Sprite* top = library.find("demo/ground/top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(library.find("demo/ground")->rect, top->rect); // the first frame answers to the file's name
    // Frames of one file share a single texture.
    EXPECT_EQ(library.sprite("demo/ground/fill").texture, top->texture);
    EXPECT_FALSE(library.sprite("demo/nothing"));
    EXPECT_TRUE(log.contains("sprite 'demo/nothing' is not in the art library"));
}

TEST(ArtLibrary, PngsLoadOnceAndMissingOnesAreReported) {
    engine::ArtLibrary library;
    const std::string golden = std::string(UMBRAL_TEST_DATA) + "/golden/fixture.png";
    auto first = library.texture(golden);
    ASSERT_TRUE(first);
    // The same pointer comes back, so the second request did not load the file again.
    EXPECT_EQ(first, library.texture(golden));
    EXPECT_EQ(first->width(), 64);
    LogCapture log;
    EXPECT_FALSE(library.texture("/nowhere/missing.png"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("/nowhere/missing.png: (file): cannot be read"), std::string::npos);
}

TEST(ArtLibrary, AFolderReadOnSeveralThreadsReportsItsBrokenFilesInNameOrder) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "umbral_art_folder_test";
    // Clears what an interrupted earlier run may have left, which would change the counts below.
    fs::remove_all(dir);
    fs::create_directories(dir / "b");
    for (const char* name : {"a.art.json", "b/c.art.json", "d.art.json"})
        std::ofstream(dir / name) << twoFrames;
    // Written in a different order from the one expected in the log, where c comes before e. The
    // order must also not depend on which thread finishes first.
    for (const char* name : {"b/broken.art.json", "e.art.json", "c.art.json"})
        std::ofstream(dir / name) << "{\"palette\": 3}";
    engine::ArtLibrary library;
    LogCapture log;
    EXPECT_EQ(library.loadFolder(dir.string()), 3);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_NE(log.lines()[0].text.find("b/broken.art.json: palette:"), std::string::npos);
    EXPECT_NE(log.lines()[1].text.find("c.art.json: palette:"), std::string::npos);
    EXPECT_NE(log.lines()[2].text.find("e.art.json: palette:"), std::string::npos);
    // A sprite's name is its path in the folder without the extension, then the frame: "b/c/a" is
    // frame a of b/c.art.json.
    for (const char* name : {"a/b", "b/c/a", "d/b"})
        EXPECT_TRUE(library.find(name)) << name;
    // Three good files with 2 + 1 names each; the broken ones add none.
    EXPECT_EQ(library.spriteCount(), 9u); // each file's two frames and its bare name
    fs::remove_all(dir);
}
