/*
 * Checks that game::SplitText writes a signed difference with two decimals; -0.004 rounds to zero
 * and shows as "+0.00", not "-0.00".
 */
#include "game/replays/split_label.h"

#include <gtest/gtest.h>

TEST(SplitText, SignedSecondsToTheHundredth) {
    struct Case {
        float difference;
        const char* text;
    };
    for (const Case& c : {Case{0.6667f, "+0.67"}, Case{-1.254f, "-1.25"}, Case{0, "+0.00"},
                          Case{-0.004f, "+0.00"}, Case{75.5f, "+75.50"}, Case{-0.05f, "-0.05"}})
        EXPECT_EQ(game::SplitText(c.difference), c.text) << c.difference;
}
