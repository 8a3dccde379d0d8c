/*
 * Checks the darkening arithmetic for every byte and keep value, then a whole fade over a 4 x 4
 * buffer, which prepare darkens in place except beneath UI rectangles.
 */
#include "engine/render/world_fade.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

TEST(WorldFade, DarkeningRoundsDownAsBlendingBlackDoesForEveryByteAndKeep) {
    std::vector<std::uint8_t> bytes(256);
    for (int keep = 0; keep < 256; ++keep) {
        for (int x = 0; x < 256; ++x)
            bytes[std::size_t(x)] = std::uint8_t(x);
        darkenBytes(bytes.data(), bytes.size(), std::uint8_t(keep));
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(bytes[std::size_t(x)], x * keep / 255) << "byte " << x << ", keep " << keep;
    }
}

TEST(WorldFade, SparesOnlyThePixelsUnderTheUiAndRefusesAStretchShortOfTheWindow) {
    std::vector<std::uint8_t> world(4 * 4 * 4, 200);
    WorldFade fade;
    // The stretch starts at x = 1, so the window's column 0 stays uncovered and the world must be
    // left unchanged.
    EXPECT_FALSE(fade.prepare(world.data(), 16, 4, 4, {1, 0, 16, 16}, 16, 16, {}, 128));
    EXPECT_EQ(world, std::vector<std::uint8_t>(world.size(), 200));
    // Covered: every pixel darkened but the one under a UI draw.
    ASSERT_TRUE(fade.prepare(world.data(), 16, 4, 4, {0, 0, 16, 16}, 16, 16, {{5, 5, 2, 2}}, 128));
    // One world pixel covers 4 x 4 window pixels, so the UI rectangle at (5, 5) falls in pixel 1 *
    // 4 + 1 = 5; the others become 100.
    for (std::size_t i = 0; i < world.size(); ++i)
        EXPECT_EQ(world[i], i / 4 == 5 ? 200 : 200 * 128 / 255) << "byte " << i;
}
