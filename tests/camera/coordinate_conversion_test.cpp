/*
 * Checks the camera's conversion between world units and the game's 32-bit integer coordinates in
 * both directions, and the truncation helper by itself. A camera is built with just its coordinate
 * factor set, and a table of factor, input and expected integer goes through worldToGame in two
 * suites. One holds values whose result fits the integer range, the other values that must stop at
 * its ends or, for a NaN input, become zero. The gameToWorld tests cover the product and the round
 * trip.
 */
#include "camera/camera.h"
#include "camera/truncate_to_int32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Tavo::GameSpecific::Camera;

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

Camera withFactor(float factor) {
    Camera camera;
    camera.coordinateFactor = factor;
    return camera;
}

struct ToGameCase {
    float factor;
    float worldUnits;
    std::int32_t game;
};

class WorldToGame : public testing::TestWithParam<ToGameCase> {};

TEST_P(WorldToGame, DividesByAPositiveFactorAndTruncatesTowardZero) {
    const ToGameCase& c = GetParam();
    EXPECT_EQ(withFactor(c.factor).worldToGame(c.worldUnits), c.game)
        << "factor " << c.factor << ", world units " << c.worldUnits;
}

// 2.6 / 0.5 is 5.2, which truncates to 5. A factor that is zero, negative or NaN is not divided
// by, so 7.9 simply becomes 7. 2147483520 is the largest float below 2^31 and so the last positive
// input that still fits.
INSTANTIATE_TEST_SUITE_P(InRange, WorldToGame,
                         testing::Values(ToGameCase{0.5f, -1.9f, -3}, // -3.8 truncated toward zero
                                         ToGameCase{0.5f, 2.6f, 5}, ToGameCase{0.25f, 1.0f, 4},
                                         ToGameCase{0.0f, 7.9f, 7}, // without a factor the value itself
                                         ToGameCase{0.0f, -7.9f, -7}, ToGameCase{-2.0f, 7.9f, 7},
                                         ToGameCase{nan, 7.9f, 7},
                                         ToGameCase{0.0f, 2147483520.0f, 2147483520},
                                         ToGameCase{0.0f, -2147483648.0f, int32Min}));

// 2147483648 is 2^31, one more than int32Max, and -2147483904 is the next float below int32Min. A
// tiny positive factor still counts as a factor: 1 / 1e-30 is about 1e30 and ends at int32Max.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, WorldToGame,
    testing::Values(ToGameCase{0.0f, 2147483648.0f, int32Max}, ToGameCase{0.0f, 3e9f, int32Max},
                    ToGameCase{0.0f, -3e9f, int32Min}, ToGameCase{0.0f, -2147483904.0f, int32Min},
                    ToGameCase{0.0f, infinity, int32Max}, ToGameCase{0.0f, -infinity, int32Min},
                    ToGameCase{0.0f, nan, 0}, ToGameCase{0.5f, nan, 0},
                    ToGameCase{1e-30f, 1.0f, int32Max},  // the quotient outgrows the range
                    ToGameCase{1e-30f, -1.0f, int32Min}, // likewise below
                    ToGameCase{std::numeric_limits<float>::denorm_min(), 1.0f, int32Max}));

TEST(GameToWorld, MultipliesTheIntegerByTheFactor) {
    EXPECT_EQ(withFactor(0.5f).gameToWorld(-3), -1.5f);
    EXPECT_EQ(withFactor(0.5f).gameToWorld(10), 5.0f);
    // Here a zero factor gets no special treatment and the product is zero, whereas worldToGame
    // would hand its input through.
    EXPECT_EQ(withFactor(0.0f).gameToWorld(12345), 0.0f);
    EXPECT_EQ(withFactor(1.0f).gameToWorld(int32Max), 2147483648.0f); // the nearest float
    EXPECT_EQ(withFactor(1.0f).gameToWorld(int32Min), -2147483648.0f);
}

TEST(GameToWorld, ComesBackToTheSameIntegerThroughWorldToGame) {
    const Camera camera = withFactor(0.5f);
    // Half of an integer this small is exact in a float, so the division gives back the integer
    // itself and truncation cannot drop it to the next one towards zero.
    for (std::int32_t coordinate = -100000; coordinate <= 100000; coordinate += 7) {
        ASSERT_EQ(camera.worldToGame(camera.gameToWorld(coordinate)), coordinate);
    }
}

TEST(TruncateToInt32, DropsTheFractionTowardZero) {
    EXPECT_EQ(Tavo::truncateToInt32(0.99f), 0);
    EXPECT_EQ(Tavo::truncateToInt32(-0.99f), 0);
    EXPECT_EQ(Tavo::truncateToInt32(-0.0f), 0);
    EXPECT_EQ(Tavo::truncateToInt32(123.75f), 123);
    EXPECT_EQ(Tavo::truncateToInt32(-123.75f), -123);
}

} // namespace
