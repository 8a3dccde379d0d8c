// Frame deltas on a display: whole refreshes where vsync wobbles, the measurement elsewhere; and the
// pacer's even beat.
#include "engine/render/frame_pacing.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct SnapCase {
    std::string name;
    // The refresh rate of the display, the measured frame time and the frame time that should come
    // out.
    double hertz, measuredMs, expectedMs;
};

// GoogleTest finds this by argument type, so it must stay in the same namespace as SnapCase.
void PrintTo(const SnapCase& c, std::ostream* out) {
    *out << c.name;
}

class Snap : public testing::TestWithParam<SnapCase> {};

} // namespace

TEST_P(Snap, TakesAMeasurementNearAWholeNumberOfRefreshesAsExactlyThat) {
    const SnapCase& c = GetParam();
    // The function works in seconds, the table in milliseconds. The tolerance is far tighter than
    // any snap distance, so passing the raw 16.4 through would fail.
    EXPECT_NEAR(engine::snapToRefreshes(c.measuredMs / 1000, 1 / c.hertz) * 1000, c.expectedMs, 1e-9);
}

// At 120 Hz a refresh is 8.333 ms: 16.9 is 2.03 of them and becomes two, while 12.0 is 1.44 and is
// kept. The 3.0 ms frame must not round down to zero.
INSTANTIATE_TEST_SUITE_P(Displays, Snap,
                         testing::Values(SnapCase{"Hz60Early", 60, 16.4, 1000 / 60.0},
                                         SnapCase{"Hz60Late", 60, 17.0, 1000 / 60.0},
                                         SnapCase{"Hz120", 120, 8.1, 1000 / 120.0},
                                         SnapCase{"Hz120MissedOneRefresh", 120, 16.9, 2000 / 120.0},
                                         SnapCase{"Hz30", 30, 33.6, 1000 / 30.0},
                                         SnapCase{"Hz120BetweenRefreshes", 120, 12.0, 12.0},
                                         SnapCase{"Hz60Stall", 60, 250.0, 250.0},
                                         SnapCase{"Hz60Short", 60, 3.0, 3.0}),
                         [](const auto& p) { return p.param.name; });

TEST(FramePacing, TheBeatStaysEvenAndStartsAfreshAfterALateFrame) {
    struct Case {
        const char* what;
        std::uint64_t due, now, next;
    };
    const Case cases[] = {
        {"first frame", 0, 500, 600},
        {"early: the beat holds", 1000, 990, 1100},
        {"a little late: the beat still holds", 1000, 1040, 1100},
        {"later than a whole budget: afresh from now", 1000, 1250, 1350},
    };
    // With a budget of 100, being 40 late still gives 1000 + 100, but being 250 late gives 1250 +
    // 100, so missed beats are not caught up in a rush.
    for (const Case& c : cases)
        EXPECT_EQ(engine::nextFrameDue(c.due, c.now, 100), c.next) << c.what;
}
