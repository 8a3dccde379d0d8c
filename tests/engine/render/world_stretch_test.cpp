/*
 * Holds WorldStretch to the output of SDL's software renderer. The first test checks the table
 * that maps each target pixel to a source pixel; the parameterized one draws the same world both
 * ways into equal windows and compares every pixel. SDL's result is computed on each run rather
 * than stored, so the expectation follows the SDL the tests are linked with.
 */
#include "engine/render/world_stretch.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

TEST(WorldStretch, StretchSourcesAreSdlsNearestPixels) {
    std::vector<int> same(7), fourfold(12);
    for (int i = 0; i < 7; ++i)
        same[std::size_t(i)] = i;
    for (int i = 0; i < 12; ++i)
        fourfold[std::size_t(i)] = i / 4;
    EXPECT_EQ(stretchSources(7, 7), same);
    EXPECT_EQ(stretchSources(3, 12), fourfold);
    // A target three pixels short of fourfold makes the scale a fraction, so the steps are uneven;
    // the sources must still run from the first pixel to the last without going back.
    const std::vector<int> odd = stretchSources(321, 1284 - 3);
    ASSERT_EQ(odd.size(), 1281u);
    EXPECT_EQ(odd.front(), 0);
    EXPECT_EQ(odd.back(), 320);
    EXPECT_TRUE(std::is_sorted(odd.begin(), odd.end()));
}

namespace {

struct Case {
    const char* name;
    int w, h;   // the world buffer
    IntRect to; // where it is scaled to, in a 48 x 24 window
};

// A window's pixels after the world is put into it, by SDL's software renderer or by WorldStretch.
std::vector<std::uint32_t> windowAfter(const Case& c, bool bySdl) {
    SDL_Surface* world = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 48, 24, 32, SDL_PIXELFORMAT_RGB888);
    // Each world pixel gets its own non-zero value, since the widths stay below 256, so a wrong
    // row or column shows up in the comparison. The pitch counts bytes, hence the division by 4.
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            static_cast<std::uint32_t*>(world->pixels)[y * world->pitch / 4 + x] =
                std::uint32_t(y * 256 + x + 1);
    // A known background shows whether pixels outside the target rectangle were left alone.
    SDL_FillRect(window, nullptr, 0xabcdef);
    if (bySdl) {
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(window);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, world);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        const SDL_Rect dst{c.to.x, c.to.y, c.to.w, c.to.h};
        SDL_RenderCopy(r, t, nullptr, &dst);
        // SDL may queue draw commands, so they are flushed before the window's pixels are read.
        SDL_RenderFlush(r);
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
    } else {
        WorldStretch stretch;
        EXPECT_TRUE(stretch.copy(static_cast<const std::uint8_t*>(world->pixels), world->pitch, c.w, c.h,
                                 c.to, window));
    }
    const auto* p = static_cast<const std::uint32_t*>(window->pixels);
    // Copying one run of 48 * 24 values relies on the window's rows having no padding between
    // them.
    std::vector<std::uint32_t> out(p, p + 48 * 24);
    SDL_FreeSurface(world);
    SDL_FreeSurface(window);
    return out;
}

class Stretches : public testing::TestWithParam<Case> {};

} // namespace

// Pixel for pixel what SDL's renderer leaves in the window, wherever the copy sticks out of it, at whole
// and broken scales, and where it leaves part of the window as it was.
TEST_P(Stretches, LeaveTheWindowAsSdlsRendererDoes) {
    EXPECT_EQ(windowAfter(GetParam(), false), windowAfter(GetParam(), true));
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(WorldStretch, Stretches,
                         testing::Values(Case{"FourfoldStickingOutOnEverySide", 14, 8, {-3, -2, 56, 32}},
                                         Case{"BrokenScaleStickingOutLeftAndDown", 13, 7, {-5, 0, 57, 29}},
                                         Case{"ExactlyTheWindow", 12, 6, {0, 0, 48, 24}},
                                         Case{"InsideTheWindow", 5, 3, {7, 4, 17, 11}},
                                         Case{"PastTheRightEdge", 6, 4, {40, 2, 24, 16}}),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(WorldStretch, RefusesAWindowWhosePixelsAreNotFourBytes) {
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    const std::vector<std::uint8_t> world(4 * 4 * 4, 7);
    WorldStretch stretch;
    EXPECT_FALSE(stretch.copy(world.data(), 16, 4, 4, {0, 0, 8, 8}, window));
    SDL_FreeSurface(window);
}
