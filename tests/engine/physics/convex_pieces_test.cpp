/*
 * Runs convexPieces on outlines it must split and on outlines it must refuse. Accepted outlines
 * are judged by geometry: the pieces have to be convex, small enough and counter-clockwise, and
 * their areas have to add up to the outline's. Refused ones must give no pieces and an exact
 * message.
 */
#include "engine/physics/convex_pieces.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using engine::convexPieces;
using engine::Vec2;

namespace {
// Signed area by the shoelace sum, positive for counter-clockwise corners. The unit square gives
// cross terms 0, 1, 1, 0, so twice is 2 and the area 1.
float area(const std::vector<Vec2>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

// The angle grows with i, so the corners run counter-clockwise from (radius, 0).
std::vector<Vec2> regular(int corners, float radius) {
    std::vector<Vec2> out;
    for (int i = 0; i < corners; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}
} // namespace

struct Outline {
    std::string name;
    std::vector<Vec2> points;
    std::size_t pieces;
};

class Splits : public testing::TestWithParam<Outline> {};

TEST_P(Splits, IntoConvexCounterClockwisePiecesOfAtMostEightCornersCoveringTheOutline) {
    const auto result = convexPieces(GetParam().points);

    ASSERT_EQ(result.problem, "");
    EXPECT_EQ(result.pieces.size(), GetParam().pieces);
    float covered = 0;
    for (const auto& piece : result.pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_GT(area(piece), 0.f);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            // Cross product of two edges in a row. Strictly above 0 also rules out straight and
            // doubled corners, where it is 0.
            EXPECT_GT((b - a).x * (c - b).y - (b - a).y * (c - b).x, 0.f) << "convex, counter-clockwise";
        }
        covered += area(piece);
    }
    // A clockwise outline has a negative area while its pieces are positive, hence the absolute
    // value.
    EXPECT_NEAR(covered, std::abs(area(GetParam().points)), 1e-4f);
}

// The counts pin the way of splitting, not the fewest pieces possible: the L has 6 corners and
// gives 6 - 2 = 4, though two rectangles would cover it. A cut through twelve corners repeats two
// of them, and 14 corners need two pieces of up to eight.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Splits,
    testing::Values(Outline{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                    Outline{"Clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
                    Outline{"TwelveCorners", regular(12, 2), 2}, Outline{"EightCorners", regular(8, 2), 1},
                    Outline{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
                    Outline{
                        "StraightAndDoubledCorners", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, 1}),
    [](const auto& p) { return p.param.name; });

struct Refused {
    std::string name;
    std::vector<Vec2> points;
    std::string problem;
};

class Refuses : public testing::TestWithParam<Refused> {};

TEST_P(Refuses, OutlinesBox2DCannotTake) {
    const auto result = convexPieces(GetParam().points);
    EXPECT_TRUE(result.pieces.empty());
    EXPECT_EQ(result.problem, GetParam().problem);
}

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// The sliver's area is 0.1 * 0.0001 / 2 = 0.000005, so a tiny area is refused and not just an
// exact zero. The bowtie's diagonals cross at (1, 1).
INSTANTIATE_TEST_SUITE_P(
    Outlines, Refuses,
    testing::Values(
        Refused{"TwoCorners", {{0, 0}, {1, 0}}, "needs at least 3 distinct corners that are not on one line"},
        Refused{"OnALine",
                {{0, 0}, {1, 0}, {2, 0}},
                "needs at least 3 distinct corners that are not on one line"},
        Refused{"Sliver", {{0, 0}, {0.1f, 0}, {0.05f, 0.0001f}}, "encloses no area"},
        Refused{"Bowtie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, "has edges that cross each other"},
        Refused{"NotANumber", {{0, 0}, {notANumber, 0}, {1, 1}}, "has a corner that is not a finite number"}),
    [](const auto& p) { return p.param.name; });
