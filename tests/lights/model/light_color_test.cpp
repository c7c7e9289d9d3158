/*
 * Checks the conversion between a light's colour bytes and the float channels the editor works
 * with, in both directions. Storing clamps a channel to 0 to 1, multiplies by 255, truncates, and
 * sets alpha to 255; showing divides by 255. The last test joins the two, as a colour read and
 * stored again must not drift. The tests work on a plain component of their own, with no game
 * fixture.
 */
#include "lights/model/light_operations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

namespace {

using REDEngine::entLightComponent;
using SolmaraAddon::ColorChannels;
using SolmaraAddon::colorToChannels;
using SolmaraAddon::storeColor;

struct ChannelCase {
    const char* name;
    float channel;
    std::uint8_t stored;
};

// GoogleTest finds this overload through the namespace of ChannelCase and prints the name; without
// it a case would be shown as raw bytes.
void PrintTo(const ChannelCase& c, std::ostream* out) {
    *out << c.name;
}

class StoringAChannel : public testing::TestWithParam<ChannelCase> {};

TEST_P(StoringAChannel, ClampsToTheUnitRangeThenTruncatesTimes255) {
    const ChannelCase& c = GetParam();
    entLightComponent component{};
    storeColor(component, {c.channel, c.channel, c.channel});
    EXPECT_EQ(component.color[0], c.stored);
    EXPECT_EQ(component.color[1], c.stored);
    EXPECT_EQ(component.color[2], c.stored);
}

constexpr float infinity = std::numeric_limits<float>::infinity();

// Clamping has to come before the conversion to a byte: 2.0 times 255 is 510, which does not fit,
// and converting an infinity or NaN to an integer is undefined in C++. Truncation shows at 0.5,
// where 127.5 gives 127, and at 0.999, where 254.745 gives 254.
INSTANTIATE_TEST_SUITE_P(
    Channels, StoringAChannel,
    testing::Values(ChannelCase{"Zero", 0.0f, 0}, ChannelCase{"One", 1.0f, 255},
                    ChannelCase{"Half", 0.5f, 127}, ChannelCase{"JustBelowOne", 0.999f, 254},
                    ChannelCase{"AboveOne", 2.0f, 255}, ChannelCase{"JustAboveOne", 1.0001f, 255},
                    ChannelCase{"Negative", -0.1f, 0}, ChannelCase{"NegativeZero", -0.0f, 0},
                    ChannelCase{"PositiveInfinity", infinity, 255},
                    ChannelCase{"NegativeInfinity", -infinity, 0},
                    ChannelCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0},
                    ChannelCase{"Largest", std::numeric_limits<float>::max(), 255},
                    ChannelCase{"Smallest", std::numeric_limits<float>::denorm_min(), 0}),
    [](const testing::TestParamInfo<ChannelCase>& param) { return std::string(param.param.name); });

TEST(StoringAColor, WritesRedGreenBlueInOrderAndAlways255Alpha) {
    entLightComponent component{};
    storeColor(component, {0.2f, 0.4f, 0.6f});
    std::uint32_t packed = 0;
    std::memcpy(&packed, component.color, sizeof packed);
    // The channels times 255 are 51, 102 and 153. Red is the first byte in memory, which on a
    // little-endian machine is the lowest of the packed number.
    EXPECT_EQ(packed, 51u | 102u << 8 | 153u << 16 | 0xFF000000u);
}

TEST(StoringAColor, SetsAlphaTo255WhateverItWas) {
    entLightComponent component{};
    component.color[3] = 7;
    storeColor(component, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(component.color[3], 255);
}

TEST(StoringAColor, LeavesTheNeighbouringFieldsAlone) {
    entLightComponent component{};
    component.autoHideDistance = 3.5f;
    component.temperature = 6500.0f;
    storeColor(component, {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(component.autoHideDistance, 3.5f);
    EXPECT_EQ(component.temperature, 6500.0f);
}

TEST(ShowingAColor, DividesEachChannelBy255) {
    entLightComponent component{};
    component.color[0] = 0;
    component.color[1] = 51;
    component.color[2] = 255;
    const ColorChannels channels = colorToChannels(component);
    EXPECT_FLOAT_EQ(channels[0], 0.0f);
    EXPECT_FLOAT_EQ(channels[1], 0.2f);
    EXPECT_FLOAT_EQ(channels[2], 1.0f);
}

// The editor stores all three channels when one is edited: the others must come back unchanged.
TEST(ShowingAColor, StoresBackEveryChannelValueUnchanged) {
    // Storing truncates, so a quotient a shade too small would come back one lower; all 256 values
    // are tried for that. Green gets 255 - value, which never equals value because 255 is odd, so
    // a mix-up with its neighbours shows.
    for (int value = 0; value < 256; ++value) {
        entLightComponent component{};
        component.color[0] = static_cast<std::uint8_t>(value);
        component.color[1] = static_cast<std::uint8_t>(255 - value);
        component.color[2] = static_cast<std::uint8_t>(value);
        storeColor(component, colorToChannels(component));
        EXPECT_EQ(component.color[0], value);
        EXPECT_EQ(component.color[1], 255 - value);
        EXPECT_EQ(component.color[2], value);
    }
}

} // namespace
