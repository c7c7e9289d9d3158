// The renderer's tint of a light by its temperature, against the model it states (temperature_tint.h): the
// black body's colour seen against 6500 K as white, at white's luminance, times the light's colour. The
// reference here takes the black body's chromaticity from another fit of the Planckian locus than the
// renderer's (Krystek, 1985, in CIE 1960 u, v), so that the two agree only where both follow the black body.

#include "sandbox/app/render/scene_lights.h"
#include "sandbox/app/render/temperature_tint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using sandbox::Vec3;
using namespace sandbox::app;

struct Linear {
    double r, g, b;
};

// The black body's colour in linear sRGB at a luminance of 1, by Krystek's fit.
Linear krystekBlackBody(double t) {
    const double u = (0.860117757 + 1.54118254e-4 * t + 1.28641212e-7 * t * t) /
                     (1.0 + 8.42420235e-4 * t + 7.08145163e-7 * t * t);
    const double v = (0.317398726 + 4.22806245e-5 * t + 4.20481691e-8 * t * t) /
                     (1.0 - 2.89741816e-5 * t + 1.61456053e-7 * t * t);
    const double d = 2.0 * u - 8.0 * v + 4.0;
    const double x = 3.0 * u / d;
    const double y = 2.0 * v / d;
    const double bigX = x / y;
    const double bigZ = (1.0 - x - y) / y;
    return {3.2404542 * bigX - 1.5371385 - 0.4985314 * bigZ, -0.9692660 * bigX + 1.8760108 + 0.0415560 * bigZ,
            0.0556434 * bigX - 0.2040259 + 1.0572252 * bigZ};
}

// The model's tint with the reference's black body.
Linear referenceTint(double kelvin) {
    const Linear body = krystekBlackBody(kelvin);
    const Linear white = krystekBlackBody(6500.0);
    const Linear relative{std::max(body.r / white.r, 0.0), std::max(body.g / white.g, 0.0),
                          std::max(body.b / white.b, 0.0)};
    const double luminance = 0.2126 * relative.r + 0.7152 * relative.g + 0.0722 * relative.b;
    return {relative.r / luminance, relative.g / luminance, relative.b / luminance};
}

TEST(TemperatureTint, FollowsTheBlackBodyAgainstWhiteAt1900And6500And9000Kelvin) {
    const struct {
        float kelvin;
        const char* looks;
    } cases[] = {{1900.0f, "a candle: orange, no blue"}, {6500.0f, "white"}, {9000.0f, "the blue hour"}};
    for (const auto& each : cases) {
        const Vec3 tint = temperatureTint(each.kelvin);
        const Linear expected = referenceTint(each.kelvin);
        // The two fits of the locus part by up to 0.006 a channel here; 0.01 is what 100 K more moves the
        // blue of 9000 K, and a twelfth of what it moves the red of 1900 K.
        EXPECT_NEAR(tint.x, expected.r, 0.01) << each.kelvin << " K, " << each.looks;
        EXPECT_NEAR(tint.y, expected.g, 0.01) << each.kelvin << " K, " << each.looks;
        EXPECT_NEAR(tint.z, expected.b, 0.01) << each.kelvin << " K, " << each.looks;
        EXPECT_NEAR(luminance(tint), 1.0f, 1e-5f) << each.kelvin << " K keeps the light's brightness";
    }
    const Vec3 candle = temperatureTint(1900.0f);
    EXPECT_GT(candle.x, 2.0f * candle.y);
    EXPECT_LT(candle.z, 0.01f);
    const Vec3 blueHour = temperatureTint(9000.0f);
    EXPECT_GT(blueHour.z, 1.2f);
    EXPECT_LT(blueHour.x, 0.9f);
}

TEST(TemperatureTint, AtTheGamesDefault6500KelvinIsExactlyWhite) {
    const Vec3 tint = temperatureTint(6500.0f);
    EXPECT_EQ(tint.x, 1.0f);
    EXPECT_EQ(tint.y, 1.0f);
    EXPECT_EQ(tint.z, 1.0f);
}

TEST(TemperatureTint, NoTemperatureLeavesTheColourAndTheEndsOfTheFitHold) {
    for (const float none :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const Vec3 tint = temperatureTint(none);
        EXPECT_EQ(tint.x, 1.0f) << none;
        EXPECT_EQ(tint.y, 1.0f) << none;
        EXPECT_EQ(tint.z, 1.0f) << none;
    }
    const auto same = [](Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    EXPECT_TRUE(same(temperatureTint(500.0f), temperatureTint(1667.0f)));
    EXPECT_TRUE(same(temperatureTint(40000.0f), temperatureTint(25000.0f)));
    EXPECT_FALSE(same(temperatureTint(1900.0f), temperatureTint(2700.0f)));
}

// The renderer draws a light with its colour times the tint times its intensity over 100.
TEST(TemperatureTint, IsWhatALightGlowsWithTimesItsColourAndIntensity) {
    SceneLight light;
    light.color = {1.0f, 0.72f, 0.4f};
    light.intensity = 200.0f;
    light.radius = 8.0f;
    light.temperature = 1900.0f;
    const Vec3 tint = temperatureTint(1900.0f);
    const Vec3 glow = emittedColor(light);
    EXPECT_FLOAT_EQ(glow.x, 1.0f * tint.x * 2.0f);
    EXPECT_FLOAT_EQ(glow.y, 0.72f * tint.y * 2.0f);
    EXPECT_FLOAT_EQ(glow.z, 0.4f * tint.z * 2.0f);

    light.temperature = 6500.0f;
    EXPECT_FLOAT_EQ(emittedColor(light).y, 0.72f * 2.0f) << "the default temperature leaves the colour";
    light.intensity = 0.0f;
    EXPECT_EQ(emittedColor(light).x, 0.0f) << "a switched-off light glows with nothing";
}

} // namespace
