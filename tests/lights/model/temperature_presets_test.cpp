// The editor's "Preset" beside "Temperature": each preset writes its value into the Temperature field, as
// typing the number does, and nothing else, with one update; the combo shows the preset the value is.

#include "lights/light_window_fixture.h"

#include "lights/model/light_list.h"
#include "lights/model/temperature_presets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

using REDEngine::entLightComponent;
using SolmaraAddon::applyTemperaturePreset;
using SolmaraAddon::temperaturePresetOf;
using SolmaraAddon::temperaturePresets;
using testing::Contains;

constexpr std::size_t aspectsBegin = REDEngine::lightAspectsBegin;
constexpr std::size_t aspectsEnd = REDEngine::lightAspectsEnd;
constexpr std::size_t temperatureAt = offsetof(entLightComponent, temperature);

using Aspects = std::array<unsigned char, aspectsEnd - aspectsBegin>;

// Index i of the copy is byte aspectsBegin + i of the component, which the tests rely on to find
// the temperature.
Aspects aspectsOf(const entLightComponent& light) {
    Aspects bytes;
    std::memcpy(bytes.data(), reinterpret_cast<const unsigned char*>(&light) + aspectsBegin, bytes.size());
    return bytes;
}

// The combo's line, with the value it is handed.
std::string presetCombo(int shown) {
    // The names are joined with a bar in list order, so the number shown is an index into
    // temperaturePresets, and -1 means none is chosen.
    std::string items;
    for (const auto& preset : temperaturePresets) {
        items += (items.empty() ? "" : "|") + std::string(preset.name);
    }
    return "Combo \"Preset\" v=" + std::to_string(shown) + " items=" + items;
}

class TemperaturePresets : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        byPreset = addLight();
        byTyping = addLight();
        nameTheLights();
        // A click is queued first and acted on by the frame drawn after it; both editors must be
        // open before a test can address them as 1 and 2.
        imgui.click("Edit", 1);
        drawWindow();
        imgui.click("Edit", 2);
        drawWindow();
    }

    entLightComponent* byPreset = nullptr;
    entLightComponent* byTyping = nullptr;
};

TEST_F(TemperaturePresets, EachWritesExactlyItsValueAsTypingItDoesWithOneUpdate) {
    for (std::size_t index = 0; index < std::size(temperaturePresets); ++index) {
        const auto& preset = temperaturePresets[index];
        SCOPED_TRACE(preset.name);
        // Taken afresh in each round, because the lights carry the previous preset's value into
        // the next.
        const Aspects before = aspectsOf(*byPreset);
        entLightComponent wholeBefore;
        std::memcpy(&wholeBefore, byPreset, sizeof wholeBefore);

        imgui.setValue("Preset", std::string(preset.name), 1); // light 1's editor
        imgui.setValue("Temperature", preset.kelvin, 2);       // light 2's
        game.clearCalls();
        drawWindow();

        // Only the four bytes of the Temperature field changed, to the preset's value.
        const Aspects after = aspectsOf(*byPreset);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const std::size_t offset = aspectsBegin + i;
            if (offset < temperatureAt || offset >= temperatureAt + sizeof(float)) {
                EXPECT_EQ(after[i], before[i]) << "byte 0x" << std::hex << offset;
            }
        }
        float written = 0.0f;
        std::memcpy(&written, after.data() + (temperatureAt - aspectsBegin), sizeof written);
        EXPECT_EQ(written, preset.kelvin);
        // Putting the new temperature into the old copy removes the one permitted difference, so
        // the comparison of the full component must then find none.
        std::memcpy(&wholeBefore.temperature, &written, sizeof written);
        EXPECT_EQ(std::memcmp(&wholeBefore, byPreset, sizeof wholeBefore), 0); // and nothing outside them

        EXPECT_EQ(after, aspectsOf(*byTyping)); // the same as typing the number
        EXPECT_EQ(updated(), (std::vector<const void*>{byPreset, byTyping}));
        // Two calls in total, one update per light, so neither way of setting the value causes any
        // further call.
        EXPECT_EQ(game.calls().size(), 2u);

        drawWindow(); // from the next frame the combo shows it chosen, for both lights
        EXPECT_EQ(std::count(imgui.transcript().begin(), imgui.transcript().end(),
                             presetCombo(static_cast<int>(index))),
                  2);
    }
}

TEST_F(TemperaturePresets, AValueThatIsNoPresetShowsNoneChosenAndIsLeftAlone) {
    // Half a kelvin off 5600; drawing must neither round it to a preset nor count as an edit.
    byPreset->temperature = 5600.5f;
    game.clearCalls();
    drawWindow();
    EXPECT_THAT(imgui.transcript(), Contains(presetCombo(-1)));
    EXPECT_EQ(byPreset->temperature, 5600.5f);
    EXPECT_TRUE(updated().empty());
}

TEST(ATemperaturePreset, IsFoundOnlyByItsExactValueAndAnIndexBeyondTheListWritesNothing) {
    EXPECT_EQ(temperaturePresetOf(3200.0f), 2u);
    EXPECT_EQ(temperaturePresetOf(9000.0f), std::size(temperaturePresets) - 1);
    // Floats near 3200 lie about 0.00024 apart, so 3200.001 is a different number and an exact
    // comparison must reject it.
    EXPECT_FALSE(temperaturePresetOf(3200.001f));
    EXPECT_FALSE(temperaturePresetOf(-1.0f));

    entLightComponent light{};
    light.temperature = 1234.0f;
    // The size of the list is the first index past its end; the result is false and the 1234 set
    // above must survive.
    EXPECT_FALSE(applyTemperaturePreset(light, std::size(temperaturePresets)));
    EXPECT_EQ(light.temperature, 1234.0f);
    EXPECT_TRUE(applyTemperaturePreset(light, 0));
    EXPECT_EQ(light.temperature, 1900.0f);
}

} // namespace
