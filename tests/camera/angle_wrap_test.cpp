/*
 * Pins down how wrapAngle brings an angle in radians into the closed range from zero to one full
 * turn. A table of small cases and a sweep against a turn-by-turn reference demand bit-exact
 * results. Larger angles are judged by range and by whole turns removed, because stepping stops
 * working there: at 3e9 neighbouring floats lie 256 apart, so taking off one turn changes nothing.
 */
#include "camera/angle_wrap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Tavo::twoPi;

struct WrapCase {
    float angle;
    float wrapped;
};

class WrapAngle : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapAngle, BringsTheAngleIntoOneTurn) {
    // Compared exactly: the expected values repeat the same float operations, so a different order
    // of rounding fails.
    const WrapCase& c = GetParam();
    EXPECT_EQ(Tavo::wrapAngle(c.angle), c.wrapped) << "angle " << c.angle;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapAngle,
    testing::Values(WrapCase{0.0f, 0.0f}, WrapCase{3.0f, 3.0f}, WrapCase{twoPi, twoPi}, // a full turn stays
                    WrapCase{7.0f, 7.0f - twoPi}, WrapCase{-0.5f, -0.5f + twoPi}, WrapCase{-twoPi, 0.0f},
                    WrapCase{2.0f * twoPi, twoPi}, // one turn off leaves exactly a full turn
                    WrapCase{-1e-10f, twoPi},      // a hair below zero rounds up to a full turn
                    WrapCase{20.0f, (20.0f - twoPi) - twoPi - twoPi},
                    WrapCase{-13.0f, ((-13.0f + twoPi) + twoPi) + twoPi}));

// The angle stepped turn by turn, as the camera defines wrapping.
float steppedTurnByTurn(float angle) {
    // Strict comparisons keep both ends: zero and exactly one turn pass unchanged. 20 takes three
    // subtractions and ends near 1.15.
    while (angle > twoPi) {
        angle -= twoPi;
    }
    while (angle < 0.0f) {
        angle += twoPi;
    }
    return angle;
}

TEST(WrapAngleOverManyTurns, RoundsLikeSteppingTurnByTurn) {
    for (float angle = -400.0f; angle <= 400.0f; angle += 0.37f) {
        ASSERT_EQ(Tavo::wrapAngle(angle), steppedTurnByTurn(angle)) << "angle " << angle;
    }
}

TEST(WrapAngleOverManyTurns, RemovesOnlyWholeTurnsFromLargeAngles) {
    for (const float angle : {403.0f, -1000.5f, 1e4f, 123456.7f, -7.5e7f, 1.5e8f, 3e9f, -3e9f}) {
        const float wrapped = Tavo::wrapAngle(angle);
        ASSERT_GE(wrapped, 0.0f) << "angle " << angle;
        ASSERT_LE(wrapped, twoPi) << "angle " << angle;
        // Worked out in double to keep the check's own rounding small. 403 wraps to about 0.876,
        // which gives 64 turns.
        const double turns =
            (static_cast<double>(angle) - static_cast<double>(wrapped)) / static_cast<double>(twoPi);
        EXPECT_NEAR(turns, std::round(turns), 1e-6) << "angle " << angle;
    }
}

TEST(WrapAngleOverManyTurns, EndsInRangeForTheLargestFloats) {
    constexpr float largest = std::numeric_limits<float>::max();
    for (const float angle : {largest, -largest, 1e30f, -1e30f, -std::numeric_limits<float>::denorm_min()}) {
        const float wrapped = Tavo::wrapAngle(angle);
        EXPECT_GE(wrapped, 0.0f) << "angle " << angle;
        EXPECT_LE(wrapped, twoPi) << "angle " << angle;
        // Negative zero compares equal to zero and would pass both range checks, so the sign bit
        // is tested separately.
        EXPECT_FALSE(std::signbit(wrapped)) << "angle " << angle;
    }
}

TEST(WrapAngleOverManyTurns, GivesZeroForAnglesThatAreNotFinite) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Tavo::wrapAngle(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(Tavo::wrapAngle(infinity), 0.0f);
    EXPECT_EQ(Tavo::wrapAngle(-infinity), 0.0f);
}

} // namespace
