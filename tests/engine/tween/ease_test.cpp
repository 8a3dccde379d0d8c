/*
 * Checks the easing curves against a table of known values, and the lookup between curves and
 * their names. The table has one row per curve with its values at 0.5 and 0.25, while the end
 * points are shared by all curves and checked in the loop. A new curve needs a row here, or the
 * size check fails.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Case {
    Ease ease;
    float atHalf;    // the curve's value at 0.5
    float atQuarter; // and at 0.25
};

// Values from the usual closed forms of the in and out curves (in-quad t², out-quad 1-(1-t)², out-sine
// sin(πt/2), out-back 1+2.70158(t-1)³+1.70158(t-1)², out-elastic 2^(-10t)·sin((10t-0.75)·2π/3)+1, ...);
// in-out curves are the in curve at 2t halved, then mirrored.
const Case cases[] = {
    {Ease::Linear, 0.5f, 0.25f},
    {Ease::InQuad, 0.25f, 0.0625f},
    {Ease::OutQuad, 0.75f, 0.4375f},
    {Ease::InOutQuad, 0.5f, 0.125f},
    {Ease::InCubic, 0.125f, 0.015625f},
    {Ease::OutCubic, 0.875f, 0.578125f},
    {Ease::InOutCubic, 0.5f, 0.0625f},
    {Ease::InQuart, 0.0625f, 0.00390625f},
    {Ease::OutQuart, 0.9375f, 0.68359375f},
    {Ease::InOutQuart, 0.5f, 0.03125f},
    {Ease::InQuint, 0.03125f, 0.0009765625f},
    {Ease::OutQuint, 0.96875f, 0.7626953f},
    {Ease::InOutQuint, 0.5f, 0.015625f},
    {Ease::InSine, 0.2928932f, 0.0761205f},
    {Ease::OutSine, 0.7071068f, 0.3826834f},
    {Ease::InOutSine, 0.5f, 0.1464466f},
    {Ease::InExpo, 0.03125f, 0.0055243f},
    {Ease::OutExpo, 0.96875f, 0.8232233f},
    {Ease::InOutExpo, 0.5f, 0.015625f},
    {Ease::InCirc, 0.1339746f, 0.0317542f},
    {Ease::OutCirc, 0.8660254f, 0.6614378f},
    {Ease::InOutCirc, 0.5f, 0.0669873f},
    {Ease::InBack, -0.0876975f, -0.0641366f},
    {Ease::OutBack, 1.0876975f, 0.8174097f},
    {Ease::InOutBack, 0.5f, -0.0438488f},
    {Ease::InElastic, -0.015625f, -0.0055243f},
    {Ease::OutElastic, 1.015625f, 0.9116117f},
    {Ease::InOutElastic, 0.5f, -0.0078125f},
    {Ease::InBounce, 0.234375f, 0.0273438f},
    {Ease::OutBounce, 0.765625f, 0.4726563f},
    {Ease::InOutBounce, 0.5f, 0.1171875f},
};
} // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsKnownPoints) {
    // The assertion stops the test before the loop, so a short table can't pass by checking fewer
    // curves.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(easeCount)) << "a curve is missing from the table";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(easeName(c.ease)));
        // The ends are compared exactly, not within a tolerance, so that a finished tween can land
        // on its target without a rounding error.
        EXPECT_EQ(evaluate(c.ease, 0), 0);
        EXPECT_EQ(evaluate(c.ease, 1), 1);
        EXPECT_NEAR(evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        // For example, InOutQuad at 0.25 is InQuad at 0.5, which is 0.25, halved to 0.125.
        EXPECT_NEAR(evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
        // Times outside 0 to 1 are clamped to the ends, even for curves such as OutBack that
        // overshoot in between.
        EXPECT_EQ(evaluate(c.ease, -3), 0);
        EXPECT_EQ(evaluate(c.ease, 7), 1);
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    // The cast relies on the enumerators running from 0 to easeCount - 1 without gaps.
    for (int i = 0; i < easeCount; ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_EQ(easeFromName(easeName(e)), e) << easeName(e);
    }
    EXPECT_EQ(easeName(Ease::OutQuad), "OutQuad");
    // The lookup is case-sensitive.
    EXPECT_FALSE(easeFromName("outquad"));
    EXPECT_FALSE(easeFromName(""));
}
